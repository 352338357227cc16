/*
 * Defines the link aggregation group state enumeration from an X-macro list of name and number
 * pairs.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>

// States run 0 to 3 in the order NotInitialized, Reset, WaitEnabled, IsEnabled; Unknown at -1 lies
// below them and __LAST__ at 4 one past them.
#define QOR_LagState_VALUES(X)                                                                                         \
    X(Unknown, -1)                                                                                                     \
    X(NotInitialized, 0)                                                                                               \
    X(Reset, 1)                                                                                                        \
    X(WaitEnabled, 2)                                                                                                  \
    X(IsEnabled, 3)                                                                                                    \
    X(__LAST__, 4)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class LagState : std::int32_t
{
    QOR_LagState_VALUES(QOR_ENUMERATOR)
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
