#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorZarnAPI/ZarnAPI_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
{

// The management IP settings; the subnet mask is always sent, empty when unset.
class IPAddressConverter
{
public:
    static QorZarnAPI::IPAddress_t ToGenerated(const Dto::IPAddress& domain);
    static Dto::IPAddress FromGenerated(const QorZarnAPI::IPAddress_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
