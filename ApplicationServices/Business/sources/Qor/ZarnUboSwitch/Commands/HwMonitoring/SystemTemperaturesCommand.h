/*
 * Declares SystemTemperaturesCommand and its own result type through the shared business-command
 * macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainSystemTemperaturesCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names SystemTemperaturesCommandResult, so keep this
// order.
QOR_BUSINESS_RESULT(SystemTemperatures);
QOR_BUSINESS_COMMAND(SystemTemperatures, SystemTemperaturesCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
