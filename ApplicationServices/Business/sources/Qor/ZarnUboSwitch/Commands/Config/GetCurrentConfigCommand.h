/*
 * Declares, through the shared macros, the GetCurrentConfig command over
 * DomainGetCurrentConfigCommand and GetCurrentConfigCommandResult, the result type the command
 * macro is given.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainGetCurrentConfigCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetCurrentConfig);
QOR_BUSINESS_COMMAND(GetCurrentConfig, GetCurrentConfigCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
