/*
 * Each McRoute operation writes an Info record and forwards its arguments, converted by FromWire,
 * to the matching multicast-route facade operation. Several facade names differ from the
 * handler's: Add reaches AddRoute, SetDescription reaches SetRouteDescription, and DeleteAll
 * reaches DeleteAllRoutes. Exceptions that are not standard ones leave as std::runtime_error.
 */
#include "Qor/ZarnUboSwitchService/Thrift/McRoute.h"

namespace Qor::ZarnUboSwitchService::Server::Thrift
{

McRoute::McRoute(std::shared_ptr<Facade> facade)
    : ServerHandler(std::move(facade), "McRoute")
{
    QOR_LOG_INFO(m_logger, "Server McRoute::McRoute Called");
}

void McRoute::Add(const QorSwitchApi::Header_t& header, const QorSwitchApi::McRoute_t& route, const std::string& UserId,
                  const bool Persistent, const int16_t TTL)
{
    // The facade receives the arguments in the order given here, which must match AddRoute's
    // parameter order.
    QOR_SERVER_CALL("McRoute::Add", AddRoute, header, route, UserId, Persistent, TTL);
}

void McRoute::KeepAlive(const QorSwitchApi::Header_t& header, const std::vector<std::string>& UserIdList)
{
    QOR_SERVER_CALL("McRoute::KeepAlive", KeepAlive, header, UserIdList);
}

void McRoute::SetDescription(const QorSwitchApi::Header_t& header, const QorSwitchApi::McRouteKey_t& route,
                             const std::string& Description)
{
    QOR_SERVER_CALL("McRoute::SetDescription", SetRouteDescription, header, route, Description);
}

void McRoute::DeleteByRoute(const QorSwitchApi::Header_t& header, const std::vector<QorSwitchApi::McRoute_t>& routeList,
                            const std::string& UserId)
{
    QOR_SERVER_CALL("McRoute::DeleteByRoute", DeleteByRoute, header, routeList, UserId);
}

void McRoute::DeleteByUserId(const QorSwitchApi::Header_t& header, const std::vector<std::string>& UserIdList)
{
    QOR_SERVER_CALL("McRoute::DeleteByUserId", DeleteByUserId, header, UserIdList);
}

void McRoute::DeleteAll(const QorSwitchApi::Header_t& header)
{
    QOR_SERVER_CALL("McRoute::DeleteAll", DeleteAllRoutes, header);
}

void McRoute::GetAllRoutes(std::vector<QorSwitchApi::McRoute_t>& result, const QorSwitchApi::Header_t& header)
{
    // result is assigned only after GetAllRoutes returns and its list is converted with ToWire. On
    // a failure the caller's vector is left as it was.
    QOR_SERVER_QUERY(result, "McRoute::GetAllRoutes", GetAllRoutes, header);
}

} // namespace Qor::ZarnUboSwitchService::Server::Thrift
