/*
 * Declares single-record conversions only, which NatFlowConverter calls for each flow's OutFlow.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/OutFlow.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/NatTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The outgoing side of a NAT flow.
class OutFlowConverter
{
public:
    static QorSwitchApi::OutFlow_t ToGenerated(const Dto::OutFlow& domain);
    static Dto::OutFlow FromGenerated(const QorSwitchApi::OutFlow_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
