/*
 * Declares a command that applies an action to a task: params hold the task id and the action, and
 * the reply holds one task.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/ManagementCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Task.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskAction.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetTaskActionCommandParams : public CommandParams
{
public:
    Common::Guid TaskId;
    // Value-initialized; Execute handles only Cancel and Remove, and any other value fails the
    // command.
    Dto::TaskAction TaskAction{};
    QOR_COMMAND_FIELDS(TaskId, TaskAction)
};

QOR_COMMAND_REPLY(DomainSetTaskActionCommandReply, Dto::Task, Task);

// Derives from TaskManagementCommand to reach the shared m_taskManager.
class DomainSetTaskActionCommand
    : public TaskManagementCommand<DomainSetTaskActionCommandParams, DomainSetTaskActionCommandReply>
{
public:
    static constexpr const char* Name = "DomainSetTaskActionCommand";

    DomainSetTaskActionCommand(std::shared_ptr<TaskManager::ITaskManager> taskManager,
                               const DomainSetTaskActionCommandParams& params, Command::Callback&& callback);

    Status Execute() noexcept override;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
