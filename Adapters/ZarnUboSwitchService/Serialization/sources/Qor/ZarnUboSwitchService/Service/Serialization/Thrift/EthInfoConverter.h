/*
 * Declares conversion of one Ethernet port's state. The ListOverloads base, given this class as
 * its first argument, adds list forms. The using-declarations keep those forms visible, since a
 * derived declaration of the same name would hide them.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EthInfo.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/PortTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The state of one Ethernet port.
class EthInfoConverter : public ListOverloads<EthInfoConverter, Dto::EthInfo, QorSwitchApi::EthInfo_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    static QorSwitchApi::EthInfo_t ToGenerated(const Dto::EthInfo& domain);
    static Dto::EthInfo FromGenerated(const QorSwitchApi::EthInfo_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
