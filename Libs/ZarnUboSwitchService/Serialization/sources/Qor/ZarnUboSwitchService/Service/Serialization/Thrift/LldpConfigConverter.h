/*
 * Declares the two static conversions of the local LLDP configuration, one from domain to wire and
 * one back. The class has no state and is never instantiated.
 */
#pragma once

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainTypes.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SwitchApiTypes.h"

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
