/*
 * Declares the business command that runs DomainLoadFactoryDefaultCommand and hands back a
 * DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainLoadFactoryDefaultCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class LoadFactoryDefaultCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainLoadFactoryDefaultCommand, DefaultCommandResult>
{
public:
    LoadFactoryDefaultCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                              std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Needs only the header, no file; the result succeeds only without an error and with reply
    // status StatusSucceeded.
    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
