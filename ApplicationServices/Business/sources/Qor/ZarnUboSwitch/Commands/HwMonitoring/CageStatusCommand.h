/*
 * Declares CageStatusCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainCageStatusCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names CageStatusCommandResult.
QOR_BUSINESS_RESULT(CageStatus);
QOR_BUSINESS_COMMAND(CageStatus, CageStatusCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
