/*
 * Declares the per-flow conversions. ListOverloads adds the list forms used for NattingInfo's
 * Flows and for the NatFlowList argument.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/NatTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// One NAT flow; the status travels only when present.
class NatFlowConverter : public ListOverloads<NatFlowConverter, Dto::NatFlow, QorSwitchApi::NatFlow_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    // The using-declarations above keep the base list forms visible next to these.
    static QorSwitchApi::NatFlow_t ToGenerated(const Dto::NatFlow& domain);
    static Dto::NatFlow FromGenerated(const QorSwitchApi::NatFlow_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
