#pragma once

#include "Qor/ZarnUboSwitch/Domain/BaseTypes/Optional.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Equality.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"

#include <string>
#include <tuple>

namespace Qor::ZarnUboSwitch::Domain::Dto
{

// The IP configuration of an interface; the mask and the gateway travel inside Ip.
class IfIpConfig
{
public:
    Dto::IPAddress Ip;
    BaseTypes::Optional<bool> Dhcp;

    std::string ToString() const;

    auto Tie() const { return std::tie(Ip, Dhcp); }
};

} // namespace Qor::ZarnUboSwitch::Domain::Dto
