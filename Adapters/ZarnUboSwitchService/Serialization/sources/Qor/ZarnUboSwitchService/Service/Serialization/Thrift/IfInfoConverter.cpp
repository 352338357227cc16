/*
 * Converts one interface's state between domain and wire forms. Type and Status go through the
 * enum mapping, scalar fields are copied, and the Vlan and IfList lists go out through the list
 * macro. The nested IP configuration is handed to IfIpConfigConverter.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfInfoConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfIpConfigConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::IfInfo_t IfInfoConverter::ToGenerated(const Dto::IfInfo& domain)
{
    QorSwitchApi::IfInfo_t wire;
    QOR_ENUM_TO_WIRE(Type);
    QOR_ENUM_TO_WIRE(Status);
    QOR_COPY_TO_WIRE(Vid);
    QOR_COPY_TO_WIRE(Description);
    QOR_COPY_TO_WIRE(MacAddr);
    QOR_LIST_TO_WIRE(Vlan, domain.Vlan);
    QOR_LIST_TO_WIRE(IfList, domain.IfList);
    // The IP configuration is sent only when the domain interface holds one.
    QOR_OPTIONAL_TO_WIRE(IpConfig, IfIpConfigConverter::ToGenerated);
    return wire;
}

Dto::IfInfo IfInfoConverter::FromGenerated(const QorSwitchApi::IfInfo_t& wire)
{
    Dto::IfInfo domain;
    QOR_ENUM_FROM_WIRE(Type);
    QOR_ENUM_FROM_WIRE(Status);
    QOR_COPY_FROM_WIRE(Vid);
    QOR_COPY_FROM_WIRE(Description);
    QOR_COPY_FROM_WIRE(MacAddr);
    // The lists come back by plain copy, so only the outgoing direction uses the list macro.
    QOR_COPY_FROM_WIRE(Vlan);
    QOR_COPY_FROM_WIRE(IfList);
    // Reads the wire's Ip, Mask and Gateway records back into the one domain address.
    QOR_FROM_WIRE(IpConfig, IfIpConfigConverter::FromGenerated);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
