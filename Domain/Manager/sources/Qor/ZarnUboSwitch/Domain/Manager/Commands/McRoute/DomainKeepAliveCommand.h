/*
 * Declares the McRoute KeepAlive command, whose parameters are the header and a list of user ids.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainKeepAliveCommandParams : public CommandParams
{
public:
    std::vector<std::string> UserIdList;
    QOR_COMMAND_FIELDS(Header, UserIdList)
};

// nullptr means there is no reply member, which matches Call leaving its reply argument unnamed.
QOR_DOMAIN_COMMAND(McRoute, KeepAlive, DomainKeepAliveCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
