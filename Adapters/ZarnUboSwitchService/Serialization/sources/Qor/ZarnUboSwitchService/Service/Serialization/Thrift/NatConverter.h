/*
 * Declares the per-instance conversions for a NAT. ListOverloads adds the collection forms that
 * NattingInfoConverter calls on its Nats field.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Nat.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/NatTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// One NAT instance.
class NatConverter : public ListOverloads<NatConverter, Dto::Nat, QorSwitchApi::Nat_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    // These hide the base overloads by name, and the using-declarations bring them back.
    static QorSwitchApi::Nat_t ToGenerated(const Dto::Nat& domain);
    static Dto::Nat FromGenerated(const QorSwitchApi::Nat_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
