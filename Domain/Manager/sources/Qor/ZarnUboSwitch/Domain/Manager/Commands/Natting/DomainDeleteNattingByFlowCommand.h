#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteNattingByFlowCommandParams : public CommandParams
{
public:
    std::vector<Dto::NatFlow> FlowList;
    std::string UserId;
};

class DomainDeleteNattingByFlowCommand
    : public ClientCommand<DomainDeleteNattingByFlowCommand, Interfaces::IZarnUboSwitchNattingClient,
                           DomainDeleteNattingByFlowCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteNattingByFlowCommand";
    static constexpr const char* Operation = "DeleteNattingByFlow";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
