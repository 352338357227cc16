/*
 * Declares the per-VLAN conversions. ListOverloads adds the list forms that the result table pairs
 * with VlanDescList.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/VlanDesc.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/VlanTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The description of one VLAN.
class VlanDescConverter : public ListOverloads<VlanDescConverter, Dto::VlanDesc, QorSwitchApi::VlanDesc_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    // The base overloads are hidden by these declarations unless the using-declarations above
    // stay.
    static QorSwitchApi::VlanDesc_t ToGenerated(const Dto::VlanDesc& domain);
    static Dto::VlanDesc FromGenerated(const QorSwitchApi::VlanDesc_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
