#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/LldpInfo.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/LldpTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// What LLDP received on one interface; TLV keys go over as plain numbers.
class LldpInfoConverter : public ListOverloads<LldpInfoConverter, Dto::LldpInfo, QorSwitchApi::lldpInfo_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    static QorSwitchApi::lldpInfo_t ToGenerated(const Dto::LldpInfo& domain);
    static Dto::LldpInfo FromGenerated(const QorSwitchApi::lldpInfo_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
