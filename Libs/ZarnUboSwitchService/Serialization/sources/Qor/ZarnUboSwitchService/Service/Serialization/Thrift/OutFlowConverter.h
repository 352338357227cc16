/*
 * Declares static, stateless conversions of a NAT flow's outgoing side between the domain OutFlow
 * and the generated OutFlow_t, with one function for each direction.
 */
#pragma once

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainTypes.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SwitchApiTypes.h"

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
