/*
 * Defines the interface type enumeration from an X-macro list of name and number pairs.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>

// Real types run 0 through 3; Unknown at -1 is the default used by IfInfo, and __LAST__ at 4 is
// one past Virtual, equal to the number of real types.
#define QOR_IfType_VALUES(X)                                                                                           \
    X(Unknown, -1)                                                                                                     \
    X(Ethernet, 0)                                                                                                     \
    X(BasicPrs, 1)                                                                                                     \
    X(BasicLag, 2)                                                                                                     \
    X(Virtual, 3)                                                                                                      \
    X(__LAST__, 4)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class IfType : std::int32_t
{
    QOR_IfType_VALUES(QOR_ENUMERATOR)
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
