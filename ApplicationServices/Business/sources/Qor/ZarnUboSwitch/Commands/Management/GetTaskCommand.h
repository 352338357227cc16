/*
 * Declares GetTaskCommand with its own result type, built on an ITaskManager dependency.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetTaskCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetTask);

// Shares the ITaskManager dependency with ExtractLog and GetTaskIds; its time argument is 0.
QOR_BUSINESS_COMMAND_OF(GetTask, GetTaskCommandResult, Domain::TaskManager::ITaskManager, "GetTaskCommand", 0);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
