#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetTaskActionCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(SetTaskAction);

class SetTaskActionCommand
    : public ForwardCommand<SetTaskActionCommand, Domain::Manager::Commands::DomainSetTaskActionCommand,
                            SetTaskActionCommandResult, Domain::TaskManager::ITaskManager>
{
public:
    using ForwardCommand::ForwardCommand;

    static constexpr const char* Name = "SetTaskActionCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
