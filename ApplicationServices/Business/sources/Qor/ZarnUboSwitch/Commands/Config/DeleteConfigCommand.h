/*
 * Declares the business command that runs DomainDeleteConfigCommand for one config file and hands
 * back a DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainDeleteConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteConfigCommand, DefaultCommandResult>
{
public:
    DeleteConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // A result with an Error, or with a reply status of none or pending, is not ResultSucceeded,
    // so the facade does not accept it.
    DefaultCommandResult Execute(const Dto::Header& header, const Dto::ConfigFile& file);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
