/*
 * Declares GetLldpInfoCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainGetLldpInfoCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetLldpInfoCommandResult.
QOR_BUSINESS_RESULT(GetLldpInfo);
QOR_BUSINESS_COMMAND(GetLldpInfo, GetLldpInfoCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
