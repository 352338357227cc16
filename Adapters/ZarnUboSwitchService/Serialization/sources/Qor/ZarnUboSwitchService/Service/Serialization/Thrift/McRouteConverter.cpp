/*
 * Converts a multicast route between domain and wire forms. The key goes through
 * McRouteKeyConverter, the interface list through the list macro, and the description is optional.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/McRouteKeyConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

QorSwitchApi::McRoute_t McRouteConverter::ToGenerated(const Dto::McRoute& domain)
{
    QorSwitchApi::McRoute_t wire;
    QOR_TO_WIRE(Key, McRouteKeyConverter::ToGenerated(domain.Key));
    QOR_LIST_TO_WIRE(IfList, domain.IfList);
    // The description is sent only when the domain route has one.
    QOR_OPTIONAL_TO_WIRE(Description, AsIs);
    return wire;
}

Dto::McRoute McRouteConverter::FromGenerated(const QorSwitchApi::McRoute_t& wire)
{
    Dto::McRoute domain;
    QOR_FROM_WIRE(Key, McRouteKeyConverter::FromGenerated);
    QOR_COPY_FROM_WIRE(IfList);
    QOR_COPY_FROM_WIRE(Description);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
