/*
 * Declares BoardInfoCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainBoardInfoCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names BoardInfoCommandResult.
QOR_BUSINESS_RESULT(BoardInfo);
QOR_BUSINESS_COMMAND(BoardInfo, BoardInfoCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
