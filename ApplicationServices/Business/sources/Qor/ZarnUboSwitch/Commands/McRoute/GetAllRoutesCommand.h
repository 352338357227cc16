/*
 * Declares a result type and the GetAllRoutesCommand that returns it, both through shared macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainGetAllRoutesCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Must come before the command macro, which names GetAllRoutesCommandResult.
QOR_BUSINESS_RESULT(GetAllRoutes);
QOR_BUSINESS_COMMAND(GetAllRoutes, GetAllRoutesCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
