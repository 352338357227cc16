#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetIfListCommandParams : public CommandParams
{
};

class DomainGetIfListCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<std::string> IfList;
};

class DomainGetIfListCommand
    : public ClientCommand<DomainGetIfListCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainGetIfListCommandParams, DomainGetIfListCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetIfListCommand";
    static constexpr const char* Operation = "GetIfList";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
