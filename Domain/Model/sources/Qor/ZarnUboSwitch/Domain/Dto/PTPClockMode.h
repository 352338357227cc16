/*
 * Defines the PTP clock mode enumeration from an X-macro list of name and number pairs and
 * declares its ToString free function.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>
#include <string>

// Modes run 0 to 3 with Transparent as 0; Unknown at -1 lies below them and __LAST__ at 4 is one
// past Slave, equal to the number of real modes.
#define QOR_PTPClockMode_VALUES(X)                                                                                     \
    X(Unknown, -1)                                                                                                     \
    X(Transparent, 0)                                                                                                  \
    X(Boundary, 1)                                                                                                     \
    X(Master, 2)                                                                                                       \
    X(Slave, 3)                                                                                                        \
    X(__LAST__, 4)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class PTPClockMode : std::int32_t
{
    QOR_PTPClockMode_VALUES(QOR_ENUMERATOR)
};

std::string ToString(PTPClockMode value);

} // namespace Qor::ZarnUboSwitch::Domain::Dto
