/*
 * Defines the multicast flood policy enumeration from an X-macro list and declares its ToString
 * free function.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Flood at 0 is the zero value since there is no Unknown; __LAST__ at 3 is one past DropAll and
// equals the count of real policies.
#define QOR_MulticastFloodPolicy_VALUES(X)                                                                             \
    X(Flood, 0)                                                                                                        \
    X(DropUnknown, 1)                                                                                                  \
    X(DropAll, 2)                                                                                                      \
    X(__LAST__, 3)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class MulticastFloodPolicy : std::int32_t
{
    QOR_MulticastFloodPolicy_VALUES(QOR_ENUMERATOR)
};

std::string ToString(MulticastFloodPolicy value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
