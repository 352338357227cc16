#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetTaskCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetTask);

class GetTaskCommand : public ForwardCommand<GetTaskCommand, Domain::Manager::Commands::DomainGetTaskCommand,
                                             GetTaskCommandResult, Domain::TaskManager::ITaskManager>
{
public:
    using ForwardCommand::ForwardCommand;

    static constexpr const char* Name = "GetTaskCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
