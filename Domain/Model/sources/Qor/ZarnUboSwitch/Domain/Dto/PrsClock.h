/*
 * Declares the clock source enum of protection switching from an X-macro list, plus a ToString
 * that prints it in PrsParam's log line.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Unknown is -1 and __LAST__ is 2, one above the two real entries 0 and 1.
#define QOR_PrsClock_VALUES(X)                                                                                         \
    X(Unknown, -1)                                                                                                     \
    X(_3ms33, 0)                                                                                                       \
    X(_0ms10, 1)                                                                                                       \
    X(__LAST__, 2)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PrsClock : std::int32_t
{
    QOR_PrsClock_VALUES(QOR_ENUMERATOR)
};

std::string ToString(PrsClock value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
