/*
 * Header-only params, registered on the McRoute client with no reply field, since the request
 * names no route.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteAllRoutesCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_DOMAIN_COMMAND(McRoute, DeleteAllRoutes, DomainDeleteAllRoutesCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
