/*
 * Declares a get-task command over the task manager: params hold one task id, and the reply holds
 * one task.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/ManagementCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Task.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetTaskCommandParams : public CommandParams
{
public:
    // There is no Header; the id alone selects the task.
    Common::Guid TaskId;
    QOR_COMMAND_FIELDS(TaskId)
};

QOR_COMMAND_REPLY(DomainGetTaskCommandReply, Dto::Task, Task);

// Uses TaskManagementCommand so that Execute can reach m_taskManager.
class DomainGetTaskCommand : public TaskManagementCommand<DomainGetTaskCommandParams, DomainGetTaskCommandReply>
{
public:
    static constexpr const char* Name = "DomainGetTaskCommand";

    DomainGetTaskCommand(std::shared_ptr<TaskManager::ITaskManager> taskManager,
                         const DomainGetTaskCommandParams& params, Command::Callback&& callback);

    Status Execute() noexcept override;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
