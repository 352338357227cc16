/*
 * Declares the natting command that deletes every Nat entry. It is written out as a ClientCommand
 * over the natting client, with its own Name, Operation and static Call.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// Adds no fields. The Header that Call reads comes from CommandParams.
class DomainDeleteAllNattingCommandParams : public CommandParams
{
};

class DomainDeleteAllNattingCommand
    : public ClientCommand<DomainDeleteAllNattingCommand, Interfaces::IZarnUboSwitchNattingClient,
                           DomainDeleteAllNattingCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteAllNattingCommand";
    static constexpr const char* Operation = "DeleteAllNatting";
    // Static hook that is given the client, the params and the reply.
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
