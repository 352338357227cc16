#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainExtractLogCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TargetLocation.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class ExtractLogCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainExtractLogCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class ExtractLogCommand : public BusinessCommand<Domain::Manager::Commands::DomainExtractLogCommand,
                                                 ExtractLogCommandResult, Domain::TaskManager::ITaskManager>
{
public:
    ExtractLogCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                      std::shared_ptr<Domain::TaskManager::ITaskManager> taskManager);

    ExtractLogCommandResult Execute(const Dto::TargetLocation& target);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
