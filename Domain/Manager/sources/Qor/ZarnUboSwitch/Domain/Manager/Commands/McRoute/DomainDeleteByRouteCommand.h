/*
 * Holds a list of routes and one user id for a delete request, and registers it on the McRoute
 * client with no reply field.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteByRouteCommandParams : public CommandParams
{
public:
    std::vector<Dto::McRoute> RouteList;
    std::string UserId;
    QOR_COMMAND_FIELDS(Header, RouteList, UserId)
};

QOR_DOMAIN_COMMAND(McRoute, DeleteByRoute, DomainDeleteByRouteCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
