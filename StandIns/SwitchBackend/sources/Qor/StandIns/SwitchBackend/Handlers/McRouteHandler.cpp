/*
 * Keeps multicast routes in memory as one list in the shared state. Each entry records the route
 * together with the user id, persistence flag and TTL it was added with. The route Key identifies
 * an entry: Add replaces an entry with the same key, and SetDescription and DeleteByRoute match on
 * the key alone. The delete calls filter the list with erase-remove, and GetAllRoutes returns only
 * the route parts, in stored order.
 */
#include <algorithm>

#include "McRoute.h"
#include "Qor/StandIns/SwitchBackend/ServiceCatalog.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using namespace QorSwitchApi;

namespace
{

// Routes are kept with the user, persistence and TTL they were added with;
// adding a route with a key already present replaces it. TTLs are kept, not
// counted down: routes only go when deleted.
class McRouteHandler : public McRouteIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void Add(Header_t const& header, McRoute_t const& route, std::string const& UserId, bool Persistent,
             int16_t TTL) override
    {
        QOR_STANDIN_ENTER(header, route, UserId, Persistent, TTL);
        auto state = LockState();
        auto& routes = state->routes;
        // Any entry with the same Key is removed first, so each key appears at most once. Because
        // the new entry is then appended, a replaced route moves to the end of GetAllRoutes.
        routes.erase(std::remove_if(routes.begin(), routes.end(),
                                    [&](auto const& stored) { return stored.entry.Key == route.Key; }),
                     routes.end());
        routes.push_back({route, UserId, Persistent, TTL});
    }

    void KeepAlive(Header_t const& header, std::vector<std::string> const& UserIdList) override
    {
        // Only the entry hook runs. No state changes, since TTLs are not counted down here.
        QOR_STANDIN_ENTER(header, UserIdList);
    }

    void SetDescription(Header_t const& header, McRouteKey_t const& route, std::string const& Description) override
    {
        QOR_STANDIN_ENTER(header, route, Description);
        auto state = LockState();
        for (auto& stored : state->routes)
        {
            // Keys are unique because of Add, so the first match is the only one. The description
            // is stored in the route and marked set, so GetAllRoutes returns it.
            if (stored.entry.Key == route)
            {
                stored.entry.__set_Description(Description);
                return;
            }
        }
        // This is reached only when no stored key equals the requested one. The key is printed
        // with Thrift's to_string.
        Refuse(ErrorCode_t::NotFound, "no route " + apache::thrift::to_string(route));
    }

    // An empty UserId deletes the listed routes whoever added them.
    void DeleteByRoute(Header_t const& header, std::vector<McRoute_t> const& routeList,
                       std::string const& UserId) override
    {
        QOR_STANDIN_ENTER(header, routeList, UserId);
        auto state = LockState();
        auto& routes = state->routes;
        routes.erase(std::remove_if(routes.begin(), routes.end(),
                                    [&](auto const& stored)
                                    {
                                        // Matching uses the Key only, so other fields of the
                                        // listed routes are ignored. For example, with routes K1
                                        // by "a" and K2 by "b", the list {K1, K2} with UserId "a"
                                        // removes only K1. An empty routeList removes nothing.
                                        return (UserId.empty() || stored.userId == UserId) &&
                                               std::any_of(routeList.begin(), routeList.end(),
                                                           [&](auto const& listed)
                                                           { return listed.Key == stored.entry.Key; });
                                    }),
                     routes.end());
    }

    void DeleteByUserId(Header_t const& header, std::vector<std::string> const& UserIdList) override
    {
        QOR_STANDIN_ENTER(header, UserIdList);
        auto state = LockState();
        auto& routes = state->routes;
        routes.erase(std::remove_if(routes.begin(), routes.end(),
                                    [&](auto const& stored) {
                                        // Each stored route whose user id is in the list is
                                        // removed. An empty list removes nothing. An empty string
                                        // in the list matches routes that were added with an empty
                                        // UserId.
                                        return std::find(UserIdList.begin(), UserIdList.end(), stored.userId) !=
                                               UserIdList.end();
                                    }),
                     routes.end());
    }

    void DeleteAll(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        LockState()->routes.clear();
    }

    void GetAllRoutes(std::vector<McRoute_t>& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        auto state = LockState();
        for (auto const& stored : state->routes)
        {
            // The user id, persistence flag and TTL stay internal; only the route structs are
            // returned, in insertion order.
            _return.push_back(stored.entry);
        }
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeMcRouteService(HandlerContext const& context)
{
    return std::make_shared<McRouteProcessor>(std::make_shared<McRouteHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
