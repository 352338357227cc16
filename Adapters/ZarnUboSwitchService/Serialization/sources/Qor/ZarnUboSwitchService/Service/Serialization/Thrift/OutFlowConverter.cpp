/*
 * Converts the outgoing side of a NAT flow. The destination address goes through
 * IPAddressConverter and the VLAN id is copied.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/OutFlowConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IPAddressConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::OutFlow_t OutFlowConverter::ToGenerated(const Dto::OutFlow& domain)
{
    QorSwitchApi::OutFlow_t wire;
    QOR_TO_WIRE(DestinationIp, IPAddressConverter::ToGenerated(domain.DestinationIp));
    // One field name serves both records, so renaming it on either side breaks this copy.
    QOR_COPY_TO_WIRE(IncommingVlanId);
    return wire;
}

Dto::OutFlow OutFlowConverter::FromGenerated(const QorSwitchApi::OutFlow_t& wire)
{
    Dto::OutFlow domain;
    QOR_FROM_WIRE(DestinationIp, IPAddressConverter::FromGenerated);
    QOR_COPY_FROM_WIRE(IncommingVlanId);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
