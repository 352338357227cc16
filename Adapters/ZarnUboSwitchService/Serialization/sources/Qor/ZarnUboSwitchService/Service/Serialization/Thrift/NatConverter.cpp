/*
 * Converts a NAT instance by copying its name, public interface and inner VLAN id unchanged in
 * each direction.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/NatConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// One list serves both directions, so the two functions cannot drift apart.
#define QOR_NAT_FIELDS(X) X(Name) X(PublicInterface) X(InnerVlanId)

QorSwitchApi::Nat_t NatConverter::ToGenerated(const Dto::Nat& domain)
{
    QorSwitchApi::Nat_t wire;
    QOR_NAT_FIELDS(QOR_COPY_FIELD_TO_WIRE)
    return wire;
}

Dto::Nat NatConverter::FromGenerated(const QorSwitchApi::Nat_t& wire)
{
    Dto::Nat domain;
    QOR_NAT_FIELDS(QOR_COPY_FIELD_FROM_WIRE)
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
