/*
 * Declares static, stateless conversions in both directions between the domain multicast route key
 * and the generated McRouteKey_t. They need no instance and no order of calls.
 */
#pragma once

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainTypes.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SwitchApiTypes.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// What identifies a multicast route.
class McRouteKeyConverter
{
public:
    static QorSwitchApi::McRouteKey_t ToGenerated(const Dto::McRouteKey& domain);
    static Dto::McRouteKey FromGenerated(const QorSwitchApi::McRouteKey_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
