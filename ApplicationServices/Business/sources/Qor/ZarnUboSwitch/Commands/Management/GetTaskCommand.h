#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetTaskCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"
#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetTaskCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetTaskCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetTaskCommand : public BusinessCommand<Domain::Manager::Commands::DomainGetTaskCommand, GetTaskCommandResult,
                                              Domain::TaskManager::ITaskManager>
{
public:
    GetTaskCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                   std::shared_ptr<Domain::TaskManager::ITaskManager> taskManager);

    GetTaskCommandResult Execute(const Domain::Common::Guid& taskId);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
