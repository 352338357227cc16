/*
 * Declares the command backed by DomainSetIfDescriptionCommand that takes one interface, named by
 * ifName, with a description string and returns DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetIfDescriptionCommand.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetIfDescriptionCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetIfDescriptionCommand, DefaultCommandResult>
{
public:
    SetIfDescriptionCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                            std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Acts on a single interface, unlike list-taking commands such as SetIfStatusCommand; both
    // strings come by const reference.
    DefaultCommandResult Execute(const Dto::Header& header, const std::string& ifName, const std::string& description);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
