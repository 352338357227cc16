/*
 * Declares GetUserFlagsCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetUserFlagsCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetUserFlagsCommandResult.
QOR_BUSINESS_RESULT(GetUserFlags);
QOR_BUSINESS_COMMAND(GetUserFlags, GetUserFlagsCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
