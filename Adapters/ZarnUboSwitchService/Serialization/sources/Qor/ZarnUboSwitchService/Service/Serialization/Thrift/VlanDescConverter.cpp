/*
 * Converts one VLAN description. The id and interface list are copied, and the properties are
 * delegated to VlanPropConverter.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VlanDescConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/VlanPropConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::VlanDesc_t VlanDescConverter::ToGenerated(const Dto::VlanDesc& domain)
{
    QorSwitchApi::VlanDesc_t wire;
    QOR_COPY_TO_WIRE(VlanId);
    QOR_TO_WIRE(VlanProperties, VlanPropConverter::ToGenerated(domain.VlanProperties));
    // The interface names go across as they are, with no per-element converter.
    QOR_LIST_TO_WIRE(IfList, domain.IfList);
    return wire;
}

Dto::VlanDesc VlanDescConverter::FromGenerated(const QorSwitchApi::VlanDesc_t& wire)
{
    Dto::VlanDesc domain;
    QOR_COPY_FROM_WIRE(VlanId);
    QOR_FROM_WIRE(VlanProperties, VlanPropConverter::FromGenerated);
    QOR_COPY_FROM_WIRE(IfList);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
