/*
 * Defines the LACP mode enumeration from an X-macro list of name and number pairs.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>

// Disable is 0 and stays distinct from Unknown at -1; __LAST__ at 3 is one past Passive, so the
// real modes are 0 to 2.
#define QOR_LacpMode_VALUES(X)                                                                                         \
    X(Unknown, -1)                                                                                                     \
    X(Disable, 0)                                                                                                      \
    X(Active, 1)                                                                                                       \
    X(Passive, 2)                                                                                                      \
    X(__LAST__, 3)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class LacpMode : std::int32_t
{
    QOR_LacpMode_VALUES(QOR_ENUMERATOR)
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
