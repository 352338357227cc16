/*
 * Declares conversion of the incoming side of a NAT flow between domain and wire forms. It takes
 * no base, so there are no list or map forms.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/InFlow.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/NatTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The incoming side of a NAT flow.
class InFlowConverter
{
public:
    static QorSwitchApi::InFlow_t ToGenerated(const Dto::InFlow& domain);
    static Dto::InFlow FromGenerated(const QorSwitchApi::InFlow_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
