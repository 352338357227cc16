/*
 * Declares GetIfListCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetIfListCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetIfListCommandResult.
QOR_BUSINESS_RESULT(GetIfList);
QOR_BUSINESS_COMMAND(GetIfList, GetIfListCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
