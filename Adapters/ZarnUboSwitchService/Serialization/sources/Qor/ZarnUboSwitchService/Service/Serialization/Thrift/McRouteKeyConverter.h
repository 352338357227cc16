/*
 * Declares static conversions between Dto::McRouteKey and McRouteKey_t. It has no ListOverloads
 * base, so only single keys convert, which is the only form the argument table uses.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/McRouteKey.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/McRouteTypes_types.h"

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
