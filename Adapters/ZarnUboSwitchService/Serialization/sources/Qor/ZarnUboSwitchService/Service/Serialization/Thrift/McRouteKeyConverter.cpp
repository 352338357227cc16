/*
 * Converts a multicast route key between Dto::McRouteKey and the generated McRouteKey_t in both
 * directions. The source and destination addresses each go through IPAddressConverter, and the
 * VLAN id is copied unchanged.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteKeyConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IPAddressConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::McRouteKey_t McRouteKeyConverter::ToGenerated(const Dto::McRouteKey& domain)
{
    // The macros are given only a field name, so they reach the records through the local names
    // wire and domain; renaming either local breaks every line below.
    QorSwitchApi::McRouteKey_t wire;
    QOR_TO_WIRE(IpSrc, IPAddressConverter::ToGenerated(domain.IpSrc));
    QOR_TO_WIRE(IpDst, IPAddressConverter::ToGenerated(domain.IpDst));
    QOR_COPY_TO_WIRE(VlanId);
    return wire;
}

Dto::McRouteKey McRouteKeyConverter::FromGenerated(const QorSwitchApi::McRouteKey_t& wire)
{
    Dto::McRouteKey domain;
    QOR_FROM_WIRE(IpSrc, IPAddressConverter::FromGenerated);
    QOR_FROM_WIRE(IpDst, IPAddressConverter::FromGenerated);
    QOR_COPY_FROM_WIRE(VlanId);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
