/*
 * Defines the port state enumeration from a single X-macro list of name and number pairs, so the
 * same list can be expanded more than once.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>

// Unknown is -1, below every real state; __LAST__ is 7, one past Failure at 6, so the real states
// fill 0 through 6.
#define QOR_EthState_VALUES(X)                                                                                         \
    X(Unknown, -1)                                                                                                     \
    X(NotConfigured, 0)                                                                                                \
    X(InReset, 1)                                                                                                      \
    X(LinkDown, 2)                                                                                                     \
    X(InitIntProgress, 3)                                                                                              \
    X(LinkUp, 4)                                                                                                       \
    X(MacLinkDown, 5)                                                                                                  \
    X(Failure, 6)                                                                                                      \
    X(__LAST__, 7)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class EthState : std::int32_t
{
    // Each pair of the list above is handed to QOR_ENUMERATOR to form the enumerators, so names,
    // order and values come only from that list.
    QOR_EthState_VALUES(QOR_ENUMERATOR)
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
