#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainRestartNetworkCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class RestartNetworkCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainRestartNetworkCommand, DefaultCommandResult, void>
{
public:
    RestartNetworkCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor);

    DefaultCommandResult Execute();
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
