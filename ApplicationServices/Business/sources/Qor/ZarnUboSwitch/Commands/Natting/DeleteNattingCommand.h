/*
 * Declares DeleteNattingCommand, a BusinessCommand bound to the domain delete-natting command,
 * whose Execute takes the header and a natName string.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteNattingCommand.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteNattingCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteNattingCommand, DefaultCommandResult>
{
public:
    DeleteNattingCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Has the same header-plus-name shape as DeleteMirroringSessionCommand, whose source copies
    // both values into params before calling Run.
    DefaultCommandResult Execute(const Dto::Header& header, const std::string& natName);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
