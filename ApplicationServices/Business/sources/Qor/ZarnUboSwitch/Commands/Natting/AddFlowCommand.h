/*
 * Declares AddFlowCommand, a BusinessCommand bound to the domain add-flow command. Its Execute
 * matches AddRouteCommand's but takes a NatFlow instead of a McRoute.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainAddFlowCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class AddFlowCommand : public BusinessCommand<Domain::Manager::Commands::DomainAddFlowCommand, DefaultCommandResult>
{
public:
    // The dependencies arrive as shared_ptr by value, so the command shares their ownership.
    AddFlowCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                   std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // ttl is signed 16-bit, so its range is -32768 to 32767.
    DefaultCommandResult Execute(const Dto::Header& header, const Dto::NatFlow& flow, const std::string& userId,
                                 bool persistent, std::int16_t ttl);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
