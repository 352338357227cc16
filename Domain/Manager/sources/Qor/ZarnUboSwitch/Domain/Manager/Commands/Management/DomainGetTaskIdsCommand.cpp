/*
 * Copies whatever id list the shared task manager's GetTaskIds returns into the reply, with no
 * filtering here.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetTaskIdsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// Nothing beyond the task manager and the callback is stored.
DomainGetTaskIdsCommand::DomainGetTaskIdsCommand(std::shared_ptr<TaskManager::ITaskManager> taskManager,
                                                 const DomainGetTaskIdsCommandParams& params,
                                                 Command::Callback&& callback)
    : TaskManagementCommand(std::move(taskManager), params, std::move(callback))
{
}

Command::Status DomainGetTaskIdsCommand::Execute() noexcept
{
    // The trace text and the error prefix are fixed strings, since the request has no parameters
    // to show.
    return RunLocally([this] { return std::string(Name) + "::Execute() -> GetTaskIds()"; },
                      [] { return "TaskManager::GetTaskIds()"; },
                      [this] { m_reply.TaskIds = m_taskManager->GetTaskIds(); });
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
