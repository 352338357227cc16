/*
 * Declares GetHardwareDescCommand and its own result type through the shared business-command
 * macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainGetHardwareDescCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetHardwareDescCommandResult.
QOR_BUSINESS_RESULT(GetHardwareDesc);
QOR_BUSINESS_COMMAND(GetHardwareDesc, GetHardwareDescCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
