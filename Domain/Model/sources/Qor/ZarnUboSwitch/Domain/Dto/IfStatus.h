/*
 * Defines the interface status enumeration from an X-macro list of name and number pairs and
 * declares its ToString free function.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Unknown is -1, outside the real values 0 and 1; __LAST__ is 2, one past Enabled, so it equals
// the count of the two real states.
#define QOR_IfStatus_VALUES(X)                                                                                         \
    X(Unknown, -1)                                                                                                     \
    X(Disabled, 0)                                                                                                     \
    X(Enabled, 1)                                                                                                      \
    X(__LAST__, 2)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class IfStatus : std::int32_t
{
    QOR_IfStatus_VALUES(QOR_ENUMERATOR)
};

std::string ToString(IfStatus value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
