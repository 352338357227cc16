/*
 * Forwards multicast-route calls to McRouteClient with the wrapper's header. Routes are added
 * under a user id and can be kept alive, described, or deleted by route, by user id, or all at
 * once.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "McRoute.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpMcRoute : public ServiceWrapper<McRouteClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpMcRoute, McRoute)

    void Add(McRoute_t const& route, std::string const& userId, bool persistent, int16_t ttl)
    {
        // ttl and persistent are passed through unchanged. The client's IDL types them as int16
        // and bool.
        client->Add(header, route, userId, persistent, ttl);
    }
    void KeepAlive(std::vector<std::string> const& userIds) { client->KeepAlive(header, userIds); }
    // The one-id form sends a one-element list.
    void KeepAlive(std::string const& userId) { KeepAlive(std::vector<std::string>{userId}); }
    void SetDescription(McRouteKey_t const& route, std::string const& description)
    {
        client->SetDescription(header, route, description);
    }
    // Deletes only the given routes recorded under userId.
    void DeleteByRoute(std::vector<McRoute_t> const& routes, std::string const& userId)
    {
        client->DeleteByRoute(header, routes, userId);
    }
    void DeleteByUserId(std::vector<std::string> const& userIds) { client->DeleteByUserId(header, userIds); }
    void DeleteAll() { client->DeleteAll(header); }
    void GetAllRoutes(std::vector<McRoute_t>& result) { client->GetAllRoutes(result, header); }
};

} // namespace Cli
} // namespace QorSwitchApi
