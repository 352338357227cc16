#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The outgoing side of a NAT flow.
class OutFlow
{
public:
    Dto::IPAddress DestinationIp;
    std::int16_t IncommingVlanId = 0;

    std::string ToString() const;

    auto Tie() const { return std::tie(DestinationIp, IncommingVlanId); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
