/*
 * Declares GetTaskIdsCommand with its own result type, built on an ITaskManager dependency.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetTaskIdsCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetTaskIds);

// Shares the ITaskManager dependency with ExtractLog and GetTask; logs under its class name with a
// time argument of 0.
QOR_BUSINESS_COMMAND_OF(GetTaskIds, GetTaskIdsCommandResult, Domain::TaskManager::ITaskManager, "GetTaskIdsCommand", 0);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
