/*
 * Declares DeleteAllNattingCommand, a BusinessCommand bound to the domain delete-all-natting
 * command, whose Execute needs only the request header.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteAllNattingCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteAllNattingCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteAllNattingCommand, DefaultCommandResult>
{
public:
    DeleteAllNattingCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                            std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Takes only the header, like DeleteAllFlowsCommand; unlike DeleteNattingCommand, no natName
    // is given.
    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
