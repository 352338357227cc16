#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainSaveRunningConfig2StartUpConfigCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SaveRunningConfig2StartUpConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSaveRunningConfig2StartUpConfigCommand,
                             DefaultCommandResult>
{
public:
    SaveRunningConfig2StartUpConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                           std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
