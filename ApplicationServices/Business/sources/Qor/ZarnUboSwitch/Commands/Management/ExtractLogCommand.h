/*
 * Declares ExtractLogCommand with its own result type, depending on an ITaskManager instead of the
 * switch client factory.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainExtractLogCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(ExtractLog);

// Logs under its own class name; its time argument is 0, where board updates pass 90000.
QOR_BUSINESS_COMMAND_OF(ExtractLog, ExtractLogCommandResult, Domain::TaskManager::ITaskManager, "ExtractLogCommand", 0);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
