/*
 * Looks up one task by its id in the shared task manager and converts the stored entity into a
 * Dto::Task for the reply. The trace text includes the id, for example
 * "DomainGetTaskCommand::Execute() -> GetTask(<id>)".
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetTaskCommand.h"

#include "Qor/ZarnUboSwitchTaskManager/TaskEntityConverter.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// Only the task manager and the callback reach the base; the command keeps no other state.
DomainGetTaskCommand::DomainGetTaskCommand(std::shared_ptr<TaskManager::ITaskManager> taskManager,
                                           const DomainGetTaskCommandParams& params, Command::Callback&& callback)
    : TaskManagementCommand(std::move(taskManager), params, std::move(callback))
{
}

Command::Status DomainGetTaskCommand::Execute() noexcept
{
    return RunLocally(
        [this] { return std::string(Name) + "::Execute() -> GetTask(" + m_params.TaskId.ToString() + ")"; },
        [] { return "TaskManager::GetTask()"; },
        [this]
        { m_reply.Task = TaskManager::TaskEntityConverter::FromEntity(m_taskManager->GetTask(m_params.TaskId)); });
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
