/*
 * Declares the McRoute GetAllRoutes command, with header-only parameters and a reply that holds a
 * vector of routes.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetAllRoutesCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetAllRoutesCommandReply, std::vector<Dto::McRoute>, Routes);
// The last argument points the command at Routes, the reply member that Call assigns from the
// client result.
QOR_DOMAIN_COMMAND(McRoute, GetAllRoutes, DomainGetAllRoutesCommandParams, &DomainGetAllRoutesCommandReply::Routes);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
