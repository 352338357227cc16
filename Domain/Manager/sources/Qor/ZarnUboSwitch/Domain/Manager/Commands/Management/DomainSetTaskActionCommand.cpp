/*
 * Applies a cancel or remove action to one task in the shared task manager and returns the
 * resulting task. Execute picks the task-manager call from the requested action, converts the
 * entity it gets back into a Dto::Task and stores that in the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetTaskActionCommand.h"

#include "Qor/ZarnUboSwitchTaskManager/TaskEntityConverter.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

DomainSetTaskActionCommand::DomainSetTaskActionCommand(std::shared_ptr<TaskManager::ITaskManager> taskManager,
                                                       const DomainSetTaskActionCommandParams& params,
                                                       Command::Callback&& callback)
    : TaskManagementCommand(std::move(taskManager), params, std::move(callback))
{
}

Command::Status DomainSetTaskActionCommand::Execute() noexcept
{
    return RunLocally(
        [this]
        {
            return std::string(Name) + "::Execute() -> SetTaskAction(" + m_params.TaskId.ToString() + ", " +
                   Dto::ToString(m_params.TaskAction) + ")";
        },
        [] { return "TaskManager::SetTaskAction()"; },
        [this]
        {
            // Default-constructed here, but read only after one of the two cases assigns it, since
            // every other action throws.
            TaskManager::TaskEntity entity;
            switch (m_params.TaskAction)
            {
            case Dto::TaskAction::Cancel:
                entity = m_taskManager->CancelTask(m_params.TaskId);
                break;
            case Dto::TaskAction::Remove:
                entity = m_taskManager->RemoveTask(m_params.TaskId);
                break;
            default:
                // Thrown from inside the call, so RunLocally never reaches its success outcome and
                // the reply's Task stays untouched; the message names both the action and the task
                // id.
                throw Exception::DomainException("Unsupported Task Action " + Dto::ToString(m_params.TaskAction) +
                                                 " On Task with Id " + m_params.TaskId.ToString());
            }
            m_reply.Task = TaskManager::TaskEntityConverter::FromEntity(entity);
        });
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
