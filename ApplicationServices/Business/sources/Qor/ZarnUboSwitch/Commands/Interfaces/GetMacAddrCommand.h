/*
 * Declares GetMacAddrCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetMacAddrCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetMacAddrCommandResult.
QOR_BUSINESS_RESULT(GetMacAddr);
QOR_BUSINESS_COMMAND(GetMacAddr, GetMacAddrCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
