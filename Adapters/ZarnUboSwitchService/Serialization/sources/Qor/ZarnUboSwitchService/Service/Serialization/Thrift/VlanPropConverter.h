#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/VlanTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The properties of a VLAN; the policy travels only when present.
class VlanPropConverter
{
public:
    static QorSwitchApi::VlanProp_t ToGenerated(const Dto::VlanProp& domain);
    static Dto::VlanProp FromGenerated(const QorSwitchApi::VlanProp_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
