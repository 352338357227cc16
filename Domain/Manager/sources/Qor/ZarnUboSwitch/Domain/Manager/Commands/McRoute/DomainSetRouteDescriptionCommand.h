/*
 * Declares the McRoute SetRouteDescription command. Its parameters pick one route by key and carry
 * the text to set.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetRouteDescriptionCommandParams : public CommandParams
{
public:
    Dto::McRouteKey RouteKey;
    std::string Description;
    QOR_COMMAND_FIELDS(Header, RouteKey, Description)
};

// The command returns no data, so no reply member is given.
QOR_DOMAIN_COMMAND(McRoute, SetRouteDescription, DomainSetRouteDescriptionCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
