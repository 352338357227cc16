#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetTaskActionCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"
#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskAction.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetTaskActionCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainSetTaskActionCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class SetTaskActionCommand : public BusinessCommand<Domain::Manager::Commands::DomainSetTaskActionCommand,
                                                    SetTaskActionCommandResult, Domain::TaskManager::ITaskManager>
{
public:
    SetTaskActionCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                         std::shared_ptr<Domain::TaskManager::ITaskManager> taskManager);

    SetTaskActionCommandResult Execute(const Domain::Common::Guid& taskId, const Dto::TaskAction& action);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
