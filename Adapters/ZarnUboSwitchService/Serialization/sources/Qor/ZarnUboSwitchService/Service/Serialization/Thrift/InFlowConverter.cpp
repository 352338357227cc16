/*
 * Converts the incoming side of a NAT flow between domain and wire forms. Both addresses pass
 * through the Switch-API IPAddressConverter, and the destination port and next hop are copied.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/InFlowConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IPAddressConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::InFlow_t InFlowConverter::ToGenerated(const Dto::InFlow& domain)
{
    QorSwitchApi::InFlow_t wire;
    // That converter carries only the IPv6 flag and the address text, so any mask or gateway on
    // the domain address is not sent.
    QOR_TO_WIRE(DestinationIp, IPAddressConverter::ToGenerated(domain.DestinationIp));
    QOR_COPY_TO_WIRE(DestinationPort);
    QOR_TO_WIRE(NewDestinationIp, IPAddressConverter::ToGenerated(domain.NewDestinationIp));
    QOR_COPY_TO_WIRE(NextHop);
    return wire;
}

Dto::InFlow InFlowConverter::FromGenerated(const QorSwitchApi::InFlow_t& wire)
{
    Dto::InFlow domain;
    QOR_FROM_WIRE(DestinationIp, IPAddressConverter::FromGenerated);
    QOR_COPY_FROM_WIRE(DestinationPort);
    QOR_FROM_WIRE(NewDestinationIp, IPAddressConverter::FromGenerated);
    QOR_COPY_FROM_WIRE(NextHop);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
