/*
 * Lists the cage kinds once as an X-list. The list expands into the enum here and into the
 * ToString rows in EnumTexts.cpp. Numbering starts at 1, so zero prints "[Unknown Cage Type]".
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

#define QOR_CageType_VALUES(X)                                                                                         \
    X(SFP, 1)                                                                                                          \
    X(QSFP, 2)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class CageType : std::int32_t
{
    QOR_CageType_VALUES(QOR_ENUMERATOR)
};

std::string ToString(CageType value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
