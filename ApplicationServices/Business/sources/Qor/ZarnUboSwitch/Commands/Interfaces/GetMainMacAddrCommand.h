/*
 * Declares GetMainMacAddrCommand and its own result type through the shared business-command
 * macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetMainMacAddrCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetMainMacAddrCommandResult.
QOR_BUSINESS_RESULT(GetMainMacAddr);
QOR_BUSINESS_COMMAND(GetMainMacAddr, GetMainMacAddrCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
