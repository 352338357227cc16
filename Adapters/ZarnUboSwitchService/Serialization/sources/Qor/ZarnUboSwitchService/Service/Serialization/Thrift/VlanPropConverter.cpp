/*
 * Converts the properties of a VLAN, currently only the multicast flood policy, mapped through
 * EnumConverter.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VlanPropConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::VlanProp_t VlanPropConverter::ToGenerated(const Dto::VlanProp& domain)
{
    QorSwitchApi::VlanProp_t wire;
    // The policy is optional in the domain record, so the macro receives the mapping function and
    // not a converted value.
    QOR_OPTIONAL_TO_WIRE(MulticastFloodPolicy, EnumConverter::ToGeneratedEnum);
    return wire;
}

Dto::VlanProp VlanPropConverter::FromGenerated(const QorSwitchApi::VlanProp_t& wire)
{
    Dto::VlanProp domain;
    QOR_ENUM_FROM_WIRE(MulticastFloodPolicy);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
