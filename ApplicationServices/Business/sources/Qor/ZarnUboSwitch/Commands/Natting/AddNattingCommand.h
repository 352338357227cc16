/*
 * Declares AddNattingCommand, a BusinessCommand bound to the domain add-natting command, which
 * takes a header and one Nat DTO.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainAddNattingCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Nat.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class AddNattingCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainAddNattingCommand, DefaultCommandResult>
{
public:
    AddNattingCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                      std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Unlike AddFlowCommand, it takes no user id, persistence flag or ttl; only the header and the
    // Nat are passed.
    DefaultCommandResult Execute(const Dto::Header& header, const Dto::Nat& nat);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
