/*
 * Declares conversion of one port's throughput record. ListOverloads adds list forms and
 * MapOverloads adds forms over vectors of records; both bases take this class as their first
 * template argument.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EthStat.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/PortTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The throughput of one port.
class EthStatConverter
    : public ListOverloads<EthStatConverter, Dto::EthStat, QorSwitchApi::EthStat_t>,
      public MapOverloads<EthStatConverter, std::vector<Dto::EthStat>, std::vector<QorSwitchApi::EthStat_t>>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    using MapOverloads::FromGenerated;
    using MapOverloads::ToGenerated;
    // The using-declarations above stop these from hiding the inherited overloads.
    static QorSwitchApi::EthStat_t ToGenerated(const Dto::EthStat& domain);
    static Dto::EthStat FromGenerated(const QorSwitchApi::EthStat_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
