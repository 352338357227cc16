#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IfIpConfigConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/IPAddressConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{
namespace
{

// The mask and the gateway travel as addresses of their own, with the IPv6 flag of the address.
QorSwitchApi::IPAddress_t AddressOf(bool ipv6, const std::string& text)
{
    Dto::IPAddress address;
    address.bIpv6 = ipv6;
    address.Address = text;
    return IPAddressConverter::ToGenerated(address);
}

// Only the text of a mask or gateway is taken back; its own IPv6 flag is dropped.
void TakeText(bool present, const QorSwitchApi::IPAddress_t& wire, BaseTypes::Optional<std::string>& target)
{
    if (present && wire.__isset.Address)
    {
        target = wire.Address;
    }
}

} // namespace

QorSwitchApi::IfIpConfig_t IfIpConfigConverter::ToGenerated(const Dto::IfIpConfig& domain)
{
    QorSwitchApi::IfIpConfig_t wire;
    QOR_TO_WIRE(Ip, IPAddressConverter::ToGenerated(domain.Ip));
    if (domain.Ip.SubNetMask.IsSet())
    {
        QOR_TO_WIRE(Mask, AddressOf(domain.Ip.bIpv6, domain.Ip.SubNetMask.ThisRef()));
    }
    if (domain.Ip.DefaultGateway.IsSet())
    {
        QOR_TO_WIRE(Gateway, AddressOf(domain.Ip.bIpv6, domain.Ip.DefaultGateway.ThisRef()));
    }
    QOR_OPTIONAL_TO_WIRE(Dhcp, AsIs);
    return wire;
}

Dto::IfIpConfig IfIpConfigConverter::FromGenerated(const QorSwitchApi::IfIpConfig_t& wire)
{
    Dto::IfIpConfig domain;
    QOR_FROM_WIRE(Ip, IPAddressConverter::FromGenerated);
    TakeText(wire.__isset.Mask, wire.Mask, domain.Ip.SubNetMask);
    TakeText(wire.__isset.Gateway, wire.Gateway, domain.Ip.DefaultGateway);
    QOR_COPY_FROM_WIRE(Dhcp);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
