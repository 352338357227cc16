/*
 * Defines the LLDP chassis ID subtype enumeration from an X-macro list of name and number pairs.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>

// Numbering starts at 1 and there is no Unknown, so zero is not a named value; __LAST__ at 7 is
// one past InterfaceName, with six real subtypes from 1 to 6.
#define QOR_LldpChassisIdTlvType_VALUES(X)                                                                             \
    X(AliasChassis, 1)                                                                                                 \
    X(AliasInterface, 2)                                                                                               \
    X(AliasPort, 3)                                                                                                    \
    X(MacAddress, 4)                                                                                                   \
    X(NetworkAddress, 5)                                                                                               \
    X(InterfaceName, 6)                                                                                                \
    X(__LAST__, 7)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class LldpChassisIdTlvType : std::int32_t
{
    // Each enumerator takes the number written in the list, not its position, so reordering the
    // list leaves the values unchanged.
    QOR_LldpChassisIdTlvType_VALUES(QOR_ENUMERATOR)
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
