/*
 * Declares SetVIDCommand with the shared macro, over DomainSetVIDCommand and returning
 * DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetVIDCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Has no result type of its own, so no QOR_BUSINESS_RESULT line precedes it.
QOR_BUSINESS_COMMAND(SetVID, DefaultCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
