/*
 * Declares the McRoute handler over the generated McRouteIf interface and the multicast-route
 * facade. The handler keeps only the facade and logger of its ServerHandler base.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IMcRouteServerApplicationService.h"
#include "Qor/ZarnUboSwitchService/Thrift/ServerHandler.h"
#include "QorSwitchApi/McRoute.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

// Serves "McRoute": multicast routes.
class McRoute : public ServerHandler<QorSwitchApi::McRouteIf, Domain::Interfaces::IMcRouteServerApplicationService>
{
public:
    explicit McRoute(std::shared_ptr<Facade> facade);

    // route carries the full route, whereas SetDescription identifies a route by a McRouteKey_t
    // only.
    void Add(const QorSwitchApi::Header_t& header, const QorSwitchApi::McRoute_t& route, const std::string& UserId,
             const bool Persistent, const int16_t TTL) override;
    void KeepAlive(const QorSwitchApi::Header_t& header, const std::vector<std::string>& UserIdList) override;
    void SetDescription(const QorSwitchApi::Header_t& header, const QorSwitchApi::McRouteKey_t& route,
                        const std::string& Description) override;
    void DeleteByRoute(const QorSwitchApi::Header_t& header, const std::vector<QorSwitchApi::McRoute_t>& routeList,
                       const std::string& UserId) override;
    // Forwards a list of user IDs in one call, as KeepAlive does.
    void DeleteByUserId(const QorSwitchApi::Header_t& header, const std::vector<std::string>& UserIdList) override;
    void DeleteAll(const QorSwitchApi::Header_t& header) override;
    void GetAllRoutes(std::vector<QorSwitchApi::McRoute_t>& result, const QorSwitchApi::Header_t& header) override;
};

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
