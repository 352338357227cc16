/*
 * Plain value type for the incoming side of a NAT flow: the destination address and port, the new
 * destination address and the next hop.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The incoming side of a NAT flow.
class InFlow
{
public:
    Dto::IPAddress DestinationIp;
    std::int16_t DestinationPort = 0;
    Dto::IPAddress NewDestinationIp;
    std::string NextHop;

    std::string ToString() const;

    auto Tie() const { return std::tie(DestinationIp, DestinationPort, NewDestinationIp, NextHop); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
