/*
 * Declares PicVersionCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainPicVersionCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names PicVersionCommandResult.
QOR_BUSINESS_RESULT(PicVersion);
QOR_BUSINESS_COMMAND(PicVersion, PicVersionCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
