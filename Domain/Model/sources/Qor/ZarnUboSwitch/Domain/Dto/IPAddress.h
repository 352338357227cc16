/*
 * Plain value type for one IP address, optionally carrying a mask and a gateway.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"

#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// An IP address; also the management IP settings.
class IPAddress
{
public:
    bool bIpv6 = false;
    std::string Address;
    // Mask and gateway are Optional, so a bare address, as used in flows and route keys, can leave
    // them unset.
    BaseTypes::Optional<std::string> SubNetMask;
    BaseTypes::Optional<std::string> DefaultGateway;

    std::string ToString() const;

    auto Tie() const { return std::tie(bIpv6, Address, SubNetMask, DefaultGateway); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
