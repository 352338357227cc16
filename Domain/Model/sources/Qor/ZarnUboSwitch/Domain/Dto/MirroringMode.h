/*
 * Defines the mirroring direction enumeration from an X-macro list and declares its ToString free
 * function; with no Unknown entry, Rx at 0 is both the zero value and MirroringSession's default.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

#define QOR_MirroringMode_VALUES(X)                                                                                    \
    X(Rx, 0)                                                                                                           \
    X(Tx, 1)                                                                                                           \
    X(Both, 2)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class MirroringMode : std::int32_t
{
    QOR_MirroringMode_VALUES(QOR_ENUMERATOR)
};

std::string ToString(MirroringMode value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
