/*
 * Holds one route with a user id, a Persistent flag that defaults to false and a TTL that defaults
 * to 0. Registers the add command on the McRoute client with no reply field.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddRouteCommandParams : public CommandParams
{
public:
    Dto::McRoute Route;
    std::string UserId;
    bool Persistent = false;
    std::int16_t TTL = 0;
    QOR_COMMAND_FIELDS(Header, Route, UserId, Persistent, TTL)
};

QOR_DOMAIN_COMMAND(McRoute, AddRoute, DomainAddRouteCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
