#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainKeepAliveCommandParams : public CommandParams
{
public:
    std::vector<std::string> UserIdList;
};

class DomainKeepAliveCommand
    : public ClientCommand<DomainKeepAliveCommand, Interfaces::IZarnUboSwitchMcRouteClient,
                           DomainKeepAliveCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainKeepAliveCommand";
    static constexpr const char* Operation = "KeepAlive";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
