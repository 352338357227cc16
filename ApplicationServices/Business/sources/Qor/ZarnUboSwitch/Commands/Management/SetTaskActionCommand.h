/*
 * Declares a result type and the SetTaskActionCommand that returns it, passing the task-manager
 * interface as an extra macro argument.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetTaskActionCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Comes before the command macro because that macro names SetTaskActionCommandResult.
QOR_BUSINESS_RESULT(SetTaskAction);

QOR_BUSINESS_COMMAND_OF(SetTaskAction, SetTaskActionCommandResult, Domain::TaskManager::ITaskManager,
                        "SetTaskActionCommand", 0);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
