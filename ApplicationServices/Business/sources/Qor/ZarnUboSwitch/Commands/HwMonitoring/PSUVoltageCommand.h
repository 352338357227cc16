/*
 * Declares PSUVoltageCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainPSUVoltageCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names PSUVoltageCommandResult.
QOR_BUSINESS_RESULT(PSUVoltage);
QOR_BUSINESS_COMMAND(PSUVoltage, PSUVoltageCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
