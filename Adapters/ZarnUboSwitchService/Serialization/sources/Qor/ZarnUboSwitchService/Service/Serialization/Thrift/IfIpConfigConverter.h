#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/PortTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// IP configuration: the one domain address is spread over the wire's Ip, Mask and Gateway records.
class IfIpConfigConverter
{
public:
    static QorSwitchApi::IfIpConfig_t ToGenerated(const Dto::IfIpConfig& domain);
    static Dto::IfIpConfig FromGenerated(const QorSwitchApi::IfIpConfig_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
