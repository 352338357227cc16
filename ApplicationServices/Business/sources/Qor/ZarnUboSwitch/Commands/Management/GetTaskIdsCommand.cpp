#include "Qor/ZarnUboSwitch/Commands/Management/GetTaskIdsCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetTaskIdsCommand::GetTaskIdsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                     std::shared_ptr<Domain::TaskManager::ITaskManager> taskManager)
    : BusinessCommand("GetTaskIdsCommand", std::move(processor), std::move(taskManager))
{
}

GetTaskIdsCommandResult GetTaskIdsCommand::Execute()
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [](ParamsType&) {});
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
