#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/SwitchApi_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// Switch-API address: the IPv6 flag and the address text only (mask and gateway are not carried).
class IPAddressConverter
{
public:
    static QorSwitchApi::IPAddress_t ToGenerated(const Dto::IPAddress& domain);
    static Dto::IPAddress FromGenerated(const QorSwitchApi::IPAddress_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
