/*
 * Declares the business command that runs DomainResetConfigCommand and hands back a
 * DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainResetConfigCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class ResetConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainResetConfigCommand, DefaultCommandResult>
{
public:
    ResetConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Needs only the header; the result succeeds only without an error and with reply status
    // StatusSucceeded.
    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
