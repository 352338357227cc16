/*
 * Declares GetVersionCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetVersionCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetVersionCommandResult.
QOR_BUSINESS_RESULT(GetVersion);
QOR_BUSINESS_COMMAND(GetVersion, GetVersionCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
