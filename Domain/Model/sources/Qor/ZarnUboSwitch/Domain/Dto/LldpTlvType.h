/*
 * Defines the LLDP TLV type enumeration from an X-macro list of name and number pairs.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EnumList.h"

#include <cstdint>

// Types 0 to 8 and 127 follow the LLDP TLV type numbers, from the end marker through management
// address to the organisation-specific type; 9 to 126 have no names, so such a value is not a
// named enumerator.
#define QOR_LldpTlvType_VALUES(X)                                                                                      \
    X(EndOfLLDPU, 0)                                                                                                   \
    X(ChassisId, 1)                                                                                                    \
    X(PortId, 2)                                                                                                       \
    X(TimeToLive, 3)                                                                                                   \
    X(PortDescription, 4)                                                                                              \
    X(SystemName, 5)                                                                                                   \
    X(SystemDescription, 6)                                                                                            \
    X(SystemCapabilities, 7)                                                                                           \
    X(ManagementAddress, 8)                                                                                            \
    X(CustomTlv, 127)                                                                                                  \
    X(CustomEEETlv, 128)                                                                                               \
    X(__LAST__, 129)

namespace Qor::ZarnUboSwitch::Domain::Dto
{

enum class LldpTlvType : std::int32_t
{
    // __LAST__ at 129 is one past CustomEEETlv and not a count: only eleven real types are listed.
    QOR_LldpTlvType_VALUES(QOR_ENUMERATOR)
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
