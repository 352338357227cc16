/*
 * Declares conversion of a multicast route. ListOverloads, given this class as its first argument,
 * adds list forms, and the using-declarations keep the single-record pair from hiding them.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/McRoute.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/ConverterSupport.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/McRouteTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// A multicast route.
class McRouteConverter : public ListOverloads<McRouteConverter, Dto::McRoute, QorSwitchApi::McRoute_t>
{
public:
    using ListOverloads::FromGenerated;
    using ListOverloads::ToGenerated;
    static QorSwitchApi::McRoute_t ToGenerated(const Dto::McRoute& domain);
    static Dto::McRoute FromGenerated(const QorSwitchApi::McRoute_t& wire);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
