/*
 * Declares GetUniqueIdCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetUniqueIdCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetUniqueIdCommandResult.
QOR_BUSINESS_RESULT(GetUniqueId);
QOR_BUSINESS_COMMAND(GetUniqueId, GetUniqueIdCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
