#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddFlowCommandParams : public CommandParams
{
public:
    Dto::NatFlow Flow;
    std::string UserId;
    bool Persistent = false;
    std::int16_t TTL = 0;
};

class DomainAddFlowCommand
    : public ClientCommand<DomainAddFlowCommand, Interfaces::IZarnUboSwitchNattingClient, DomainAddFlowCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainAddFlowCommand";
    static constexpr const char* Operation = "AddFlow";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
