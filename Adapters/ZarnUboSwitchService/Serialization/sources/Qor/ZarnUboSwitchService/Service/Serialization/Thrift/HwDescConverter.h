/*
 * Declares conversion of one hardware description entry. ListOverloads, given this class as its
 * first argument, adds list forms, and the using-declarations keep them visible beside the
 * single-record pair.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/HwDesc.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/PortTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// One entry of the hardware description.
class HwDescConverter : public ListOverloads<HwDescConverter, Dto::HwDesc, QorSwitchApi::HwDesc_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    static QorSwitchApi::HwDesc_t ToGenerated(const Dto::HwDesc& domain);
    static Dto::HwDesc FromGenerated(const QorSwitchApi::HwDesc_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
