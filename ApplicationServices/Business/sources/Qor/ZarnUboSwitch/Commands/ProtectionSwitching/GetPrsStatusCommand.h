/*
 * Declares GetPrsStatusCommand and its result type through the shared macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainGetPrsStatusCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Must come before the command macro, which names GetPrsStatusCommandResult.
QOR_BUSINESS_RESULT(GetPrsStatus);
QOR_BUSINESS_COMMAND(GetPrsStatus, GetPrsStatusCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
