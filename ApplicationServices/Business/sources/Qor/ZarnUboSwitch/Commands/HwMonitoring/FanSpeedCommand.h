/*
 * Declares FanSpeedCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainFanSpeedCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names FanSpeedCommandResult.
QOR_BUSINESS_RESULT(FanSpeed);
QOR_BUSINESS_COMMAND(FanSpeed, FanSpeedCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
