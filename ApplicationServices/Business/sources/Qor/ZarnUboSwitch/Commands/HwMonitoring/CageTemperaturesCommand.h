/*
 * Declares CageTemperaturesCommand and its own result type through the shared business-command
 * macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainCageTemperaturesCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names CageTemperaturesCommandResult, so keep this
// order.
QOR_BUSINESS_RESULT(CageTemperatures);
QOR_BUSINESS_COMMAND(CageTemperatures, CageTemperaturesCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
