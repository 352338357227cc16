/*
 * Declares GetPrsParamCommand and its result type through the shared macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainGetPrsParamCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Must come before the command macro, which names GetPrsParamCommandResult.
QOR_BUSINESS_RESULT(GetPrsParam);
QOR_BUSINESS_COMMAND(GetPrsParam, GetPrsParamCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
