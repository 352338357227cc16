/*
 * Declares DumpCurrentConfigCommand and its own result type through the shared business-command
 * macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainDumpCurrentConfigCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names DumpCurrentConfigCommandResult, so the order
// of these two lines matters.
QOR_BUSINESS_RESULT(DumpCurrentConfig);
QOR_BUSINESS_COMMAND(DumpCurrentConfig, DumpCurrentConfigCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
