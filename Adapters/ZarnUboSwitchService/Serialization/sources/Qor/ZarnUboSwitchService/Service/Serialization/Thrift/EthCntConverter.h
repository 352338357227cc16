/*
 * Declares conversion of one port's counters between the domain EthCnt and the generated EthCnt_t.
 * The two bases add list forms and forms over vectors of counters, and both take this class as
 * their first template argument.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EthCnt.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/PortTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The counters of one port; counter k of the domain record is wire field k + 1.
class EthCntConverter
    : public ListOverloads<EthCntConverter, Dto::EthCnt, QorSwitchApi::EthCnt_t>,
      public MapOverloads<EthCntConverter, std::vector<Dto::EthCnt>, std::vector<QorSwitchApi::EthCnt_t>>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    using MapOverloads::FromGenerated;
    using MapOverloads::ToGenerated;
    // Without the using-declarations above, these would hide every inherited overload of the same
    // name.
    static QorSwitchApi::EthCnt_t ToGenerated(const Dto::EthCnt& domain);
    static Dto::EthCnt FromGenerated(const QorSwitchApi::EthCnt_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
