/*
 * Declares the McRoute proxy: a ThriftProxyClient bound to the domain McRoute interface, the
 * generated McRouteClient and the fabric getter GetMcRouteClient. Every override takes a
 * Dto::Header first. AddRoute also takes a userId, a persistent flag and a 16-bit ttl.
 */
#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ThriftProxyClient.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// Backend proxy of the "McRoute" service.
class ZarnUboSwitchThriftMcRouteProxyClient
    : public ThriftProxyClient<ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchMcRouteClient,
                               QorSwitchApi::McRouteClient, &ZarnUboSwitchThriftClientsFabric::GetMcRouteClient>
{
public:
    explicit ZarnUboSwitchThriftMcRouteProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric);

    // ttl is std::int16_t, so only values from -32768 to 32767 can be passed.
    void AddRoute(const Dto::Header& header, const Dto::McRoute& route, const std::string& userId, bool persistent,
                  std::int16_t ttl) override;
    void KeepAlive(const Dto::Header& header, const std::vector<std::string>& userIdList) override;
    // Addresses one route by McRouteKey rather than by a full McRoute.
    void SetRouteDescription(const Dto::Header& header, const Dto::McRouteKey& key,
                             const std::string& description) override;
    void DeleteByRoute(const Dto::Header& header, const std::vector<Dto::McRoute>& routes,
                       const std::string& userId) override;
    void DeleteByUserId(const Dto::Header& header, const std::vector<std::string>& userIdList) override;
    void DeleteAllRoutes(const Dto::Header& header) override;
    std::vector<Dto::McRoute> GetAllRoutes(const Dto::Header& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
