#include "Qor/ZarnUboSwitch/Commands/Management/SetTaskActionCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetTaskActionCommand::SetTaskActionCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                           std::shared_ptr<Domain::TaskManager::ITaskManager> taskManager)
    : BusinessCommand("SetTaskActionCommand", std::move(processor), std::move(taskManager))
{
}

SetTaskActionCommandResult SetTaskActionCommand::Execute(const Domain::Common::Guid& taskId,
                                                         const Dto::TaskAction& action)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.TaskId = taskId;
        params.TaskAction = action;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
