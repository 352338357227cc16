/*
 * Declares GetIfInfoCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetIfInfoCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetIfInfoCommandResult.
QOR_BUSINESS_RESULT(GetIfInfo);
QOR_BUSINESS_COMMAND(GetIfInfo, GetIfInfoCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
