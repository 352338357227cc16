#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/EthConfig.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/PortTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The configuration Ethernet Configure applies to a list of ports.
class EthConfigConverter
{
public:
    static QorSwitchApi::EthConfig_t ToGenerated(const Dto::EthConfig& domain);
    static Dto::EthConfig FromGenerated(const QorSwitchApi::EthConfig_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
