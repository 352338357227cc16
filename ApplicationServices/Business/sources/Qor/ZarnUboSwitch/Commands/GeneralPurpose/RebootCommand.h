/*
 * Declares the command backed by DomainRebootCommand which, like DumpCurrentConfigToLogCommand,
 * takes only a request header and returns DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainRebootCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class RebootCommand : public BusinessCommand<Domain::Manager::Commands::DomainRebootCommand, DefaultCommandResult>
{
public:
    // Both dependencies arrive by value and can be moved in by the caller.
    RebootCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                  std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
