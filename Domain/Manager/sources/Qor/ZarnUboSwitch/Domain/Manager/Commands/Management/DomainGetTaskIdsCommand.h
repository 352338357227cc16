/*
 * Declares a command that asks the task manager for task ids: params are empty and the reply holds
 * a vector of Guids.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/ManagementCommand.h"
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetTaskIdsCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS()
};

// TaskIds keeps the order GetTaskIds returns; nothing here sorts it.
QOR_COMMAND_REPLY(DomainGetTaskIdsCommandReply, std::vector<Common::Guid>, TaskIds);

class DomainGetTaskIdsCommand
    : public TaskManagementCommand<DomainGetTaskIdsCommandParams, DomainGetTaskIdsCommandReply>
{
public:
    static constexpr const char* Name = "DomainGetTaskIdsCommand";

    DomainGetTaskIdsCommand(std::shared_ptr<TaskManager::ITaskManager> taskManager,
                            const DomainGetTaskIdsCommandParams& params, Command::Callback&& callback);

    Status Execute() noexcept override;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
