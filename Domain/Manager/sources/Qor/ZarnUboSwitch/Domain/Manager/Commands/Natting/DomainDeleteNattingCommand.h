#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteNattingCommandParams : public CommandParams
{
public:
    std::string NatName;
};

class DomainDeleteNattingCommand
    : public ClientCommand<DomainDeleteNattingCommand, Interfaces::IZarnUboSwitchNattingClient,
                           DomainDeleteNattingCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteNattingCommand";
    static constexpr const char* Operation = "DeleteNatting";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
