/*
 * Plain value type keying a multicast route by source address, destination address and VLAN id;
 * Tie lists them in that order.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// What identifies a multicast route.
class McRouteKey
{
public:
    Dto::IPAddress IpSrc;
    Dto::IPAddress IpDst;
    std::int16_t VlanId = 0;

    std::string ToString() const;

    auto Tie() const { return std::tie(IpSrc, IpDst, VlanId); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
