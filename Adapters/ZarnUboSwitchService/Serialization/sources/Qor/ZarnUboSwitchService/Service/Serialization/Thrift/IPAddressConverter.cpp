#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IPAddressConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The subnet mask and the default gateway have no place in this record.
QorSwitchApi::IPAddress_t IPAddressConverter::ToGenerated(const Dto::IPAddress& domain)
{
    QorSwitchApi::IPAddress_t wire;
    QOR_COPY_TO_WIRE(bIpv6);
    QOR_COPY_TO_WIRE(Address);
    return wire;
}

Dto::IPAddress IPAddressConverter::FromGenerated(const QorSwitchApi::IPAddress_t& wire)
{
    Dto::IPAddress domain;
    QOR_COPY_FROM_WIRE(bIpv6);
    QOR_COPY_FROM_WIRE(Address);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
