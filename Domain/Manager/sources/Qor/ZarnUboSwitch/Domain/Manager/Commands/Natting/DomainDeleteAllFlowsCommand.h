#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteAllFlowsCommandParams : public CommandParams
{
};

class DomainDeleteAllFlowsCommand
    : public ClientCommand<DomainDeleteAllFlowsCommand, Interfaces::IZarnUboSwitchNattingClient,
                           DomainDeleteAllFlowsCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteAllFlowsCommand";
    static constexpr const char* Operation = "DeleteAllFlows";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
