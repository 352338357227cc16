/*
 * Declares a two-valued location enum, LocalStorage 0 and UsbKey 1, from an X-macro list, plus a
 * ToString for log text.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// There is no Unknown entry, so TargetLocation{} is LocalStorage.
#define QOR_TargetLocation_VALUES(X)                                                                                   \
    X(LocalStorage, 0)                                                                                                 \
    X(UsbKey, 1)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class TargetLocation : std::int32_t
{
    QOR_TargetLocation_VALUES(QOR_ENUMERATOR)
};

std::string ToString(TargetLocation value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
