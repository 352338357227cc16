#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteNattingByUserIdCommandParams : public CommandParams
{
public:
    std::vector<std::string> UserIdList;
};

class DomainDeleteNattingByUserIdCommand
    : public ClientCommand<DomainDeleteNattingByUserIdCommand, Interfaces::IZarnUboSwitchNattingClient,
                           DomainDeleteNattingByUserIdCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteNattingByUserIdCommand";
    static constexpr const char* Operation = "DeleteNattingByUserId";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
