#include "Qor/ZarnUboSwitch/Commands/Management/GetTaskCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetTaskCommand::GetTaskCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                               std::shared_ptr<Domain::TaskManager::ITaskManager> taskManager)
    : BusinessCommand("GetTaskCommand", std::move(processor), std::move(taskManager))
{
}

GetTaskCommandResult GetTaskCommand::Execute(const Domain::Common::Guid& taskId)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.TaskId = taskId; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
