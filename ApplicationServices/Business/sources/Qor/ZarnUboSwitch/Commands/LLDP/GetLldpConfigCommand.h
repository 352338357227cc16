/*
 * Declares GetLldpConfigCommand and its own result type through the shared business-command
 * macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainGetLldpConfigCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetLldpConfigCommandResult.
QOR_BUSINESS_RESULT(GetLldpConfig);
QOR_BUSINESS_COMMAND(GetLldpConfig, GetLldpConfigCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
