/*
 * Defines the LLDP port ID subtype enumeration from an X-macro list of name and number pairs.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>

// Subtypes run 1 to 5 with no Unknown entry, so zero is not named; __LAST__ at 6 is one past
// InterfaceName. The same names carry other numbers in LldpChassisIdTlvType, where MacAddress is 4
// rather than 3.
#define QOR_LldpPortIdTlvType_VALUES(X)                                                                                \
    X(AliasInterface, 1)                                                                                               \
    X(AliasPhysicalPort, 2)                                                                                            \
    X(MacAddress, 3)                                                                                                   \
    X(NetworkAddress, 4)                                                                                               \
    X(InterfaceName, 5)                                                                                                \
    X(__LAST__, 6)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class LldpPortIdTlvType : std::int32_t
{
    QOR_LldpPortIdTlvType_VALUES(QOR_ENUMERATOR)
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
