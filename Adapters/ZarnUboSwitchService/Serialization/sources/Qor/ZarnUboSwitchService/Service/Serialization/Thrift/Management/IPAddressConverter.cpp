/*
 * Converts the management IP settings between domain and wire forms. Unlike the Switch-API
 * converter of the same name, this record also carries the subnet mask and the default gateway.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/IPAddressConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
{

QorZarnAPI::IPAddress_t IPAddressConverter::ToGenerated(const Dto::IPAddress& domain)
{
    QorZarnAPI::IPAddress_t wire;
    QOR_COPY_TO_WIRE(bIpv6);
    QOR_COPY_TO_WIRE(Address);
    // Always sent: an unset mask goes out as the empty text, marked set.
    QOR_TO_WIRE(SubNetMask, domain.SubNetMask.IsSet() ? domain.SubNetMask.ThisRef() : std::string());
    // The gateway, by contrast, goes out only when it is set.
    QOR_OPTIONAL_TO_WIRE(DefaultGateway, AsIs);
    return wire;
}

Dto::IPAddress IPAddressConverter::FromGenerated(const QorZarnAPI::IPAddress_t& wire)
{
    Dto::IPAddress domain;
    QOR_COPY_FROM_WIRE(bIpv6);
    QOR_COPY_FROM_WIRE(Address);
    QOR_COPY_FROM_WIRE(SubNetMask);
    QOR_COPY_FROM_WIRE(DefaultGateway);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
