#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetHostnameCommand.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetHostnameCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetHostnameCommand, DefaultCommandResult, void>
{
public:
    SetHostnameCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor);

    DefaultCommandResult Execute(const std::string& hostname);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
