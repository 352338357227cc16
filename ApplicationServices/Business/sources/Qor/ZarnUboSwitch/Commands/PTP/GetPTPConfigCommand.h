/*
 * Declares GetPTPConfigCommand and its result type through the shared macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainGetPTPConfigCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Must come before the command macro, which names GetPTPConfigCommandResult.
QOR_BUSINESS_RESULT(GetPTPConfig);
QOR_BUSINESS_COMMAND(GetPTPConfig, GetPTPConfigCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
