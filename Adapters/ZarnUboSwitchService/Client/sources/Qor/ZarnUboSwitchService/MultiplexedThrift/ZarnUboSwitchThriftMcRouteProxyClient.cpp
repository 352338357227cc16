/*
 * Implements the McRoute proxy, forwarding each call to the matching generated McRouteClient
 * method through the base Forward, with the header first. Several interface names are longer than
 * the generated ones: AddRoute maps to Add, SetRouteDescription to SetDescription and
 * DeleteAllRoutes to DeleteAll. A rename on either side therefore touches only the one Forward
 * line.
 */
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ZarnUboSwitchThriftMcRouteProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

using Generated = QorSwitchApi::McRouteClient;

ZarnUboSwitchThriftMcRouteProxyClient::ZarnUboSwitchThriftMcRouteProxyClient(
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric)
    : ThriftProxyClient(std::move(fabric), "ZarnUboSwitchThriftMcRouteProxyClient")
{
}

void ZarnUboSwitchThriftMcRouteProxyClient::AddRoute(const Dto::Header& header, const Dto::McRoute& route,
                                                     const std::string& userId, bool persistent, std::int16_t ttl)
{
    // Keep this argument order in step with the generated Add. Since bool and std::int16_t convert
    // into each other implicitly, swapping persistent and ttl would not fail to compile.
    Forward(&Generated::Add, header, route, userId, persistent, ttl);
}

void ZarnUboSwitchThriftMcRouteProxyClient::KeepAlive(const Dto::Header& header,
                                                      const std::vector<std::string>& userIdList)
{
    // Takes a list of the userId strings that AddRoute takes one at a time.
    Forward(&Generated::KeepAlive, header, userIdList);
}

void ZarnUboSwitchThriftMcRouteProxyClient::SetRouteDescription(const Dto::Header& header, const Dto::McRouteKey& key,
                                                                const std::string& description)
{
    // Addresses a route by McRouteKey, while DeleteByRoute takes whole McRoute values.
    Forward(&Generated::SetDescription, header, key, description);
}

void ZarnUboSwitchThriftMcRouteProxyClient::DeleteByRoute(const Dto::Header& header,
                                                          const std::vector<Dto::McRoute>& routes,
                                                          const std::string& userId)
{
    Forward(&Generated::DeleteByRoute, header, routes, userId);
}

void ZarnUboSwitchThriftMcRouteProxyClient::DeleteByUserId(const Dto::Header& header,
                                                           const std::vector<std::string>& userIdList)
{
    // DeleteByUserId takes the same kind of userId list as KeepAlive.
    Forward(&Generated::DeleteByUserId, header, userIdList);
}

void ZarnUboSwitchThriftMcRouteProxyClient::DeleteAllRoutes(const Dto::Header& header)
{
    // DeleteAllRoutes reaches the generated DeleteAll, which is forwarded only the header.
    Forward(&Generated::DeleteAll, header);
}

std::vector<Dto::McRoute> ZarnUboSwitchThriftMcRouteProxyClient::GetAllRoutes(const Dto::Header& header)
{
    // Returns the McRoute list as Forward yields it.
    return Forward(&Generated::GetAllRoutes, header);
}

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
