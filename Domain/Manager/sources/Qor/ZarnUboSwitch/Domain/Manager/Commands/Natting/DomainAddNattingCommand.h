#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Nat.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddNattingCommandParams : public CommandParams
{
public:
    Dto::Nat Nat;
};

class DomainAddNattingCommand
    : public ClientCommand<DomainAddNattingCommand, Interfaces::IZarnUboSwitchNattingClient,
                           DomainAddNattingCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainAddNattingCommand";
    static constexpr const char* Operation = "AddNatting";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
