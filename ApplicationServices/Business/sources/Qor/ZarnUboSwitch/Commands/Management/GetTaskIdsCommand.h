#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetTaskIdsCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetTaskIdsCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetTaskIdsCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetTaskIdsCommand : public BusinessCommand<Domain::Manager::Commands::DomainGetTaskIdsCommand,
                                                 GetTaskIdsCommandResult, Domain::TaskManager::ITaskManager>
{
public:
    GetTaskIdsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                      std::shared_ptr<Domain::TaskManager::ITaskManager> taskManager);

    GetTaskIdsCommandResult Execute();
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
