/*
 * Declares the McRoute operations that a server handler calls: adding a route for a userId,
 * keeping user ids alive, describing, deleting and listing routes. Each operation takes the
 * request Header first, and the public virtual destructor lets an implementation be deleted
 * through this type.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRoute.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRouteKey.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Interfaces
{

// What the McRoute server handler calls; every operation returns its result or throws DomainException.
class IMcRouteServerApplicationService
{
public:
    virtual ~IMcRouteServerApplicationService() = default;

    // persistent and ttl are separate arguments; ttl is a std::int16_t, so it ranges from -32768
    // to 32767.
    virtual void AddRoute(const Dto::Header& header, const Dto::McRoute& route, const std::string& userId,
                          bool persistent, std::int16_t ttl) = 0;
    virtual void KeepAlive(const Dto::Header& header, const std::vector<std::string>& userIdList) = 0;
    virtual void SetRouteDescription(const Dto::Header& header, const Dto::McRouteKey& key,
                                     const std::string& description) = 0;
    // Deletes by a list of routes plus one userId, while DeleteByUserId takes only user ids.
    virtual void DeleteByRoute(const Dto::Header& header, const std::vector<Dto::McRoute>& routes,
                               const std::string& userId) = 0;
    virtual void DeleteByUserId(const Dto::Header& header, const std::vector<std::string>& userIdList) = 0;
    virtual void DeleteAllRoutes(const Dto::Header& header) = 0;
    virtual std::vector<Dto::McRoute> GetAllRoutes(const Dto::Header& header) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Interfaces
