#include "Qor/ZarnUboSwitch/Commands/Management/ExtractLogCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

ExtractLogCommand::ExtractLogCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                     std::shared_ptr<Domain::TaskManager::ITaskManager> taskManager)
    : BusinessCommand("ExtractLogCommand", std::move(processor), std::move(taskManager))
{
}

ExtractLogCommandResult ExtractLogCommand::Execute(const Dto::TargetLocation& target)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.TargetLocation = target; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
