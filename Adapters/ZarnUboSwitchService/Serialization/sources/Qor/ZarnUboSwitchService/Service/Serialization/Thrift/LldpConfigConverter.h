/*
 * Declares conversion of the local LLDP settings between domain and wire forms. It takes no base,
 * so there are no list or map forms.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/LldpTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The local LLDP settings; every field optional.
class LldpConfigConverter
{
public:
    static QorSwitchApi::lldpConfig_t ToGenerated(const Dto::LldpConfig& domain);
    static Dto::LldpConfig FromGenerated(const QorSwitchApi::lldpConfig_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
