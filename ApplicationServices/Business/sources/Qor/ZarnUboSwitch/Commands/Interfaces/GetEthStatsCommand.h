/*
 * Declares GetEthStatsCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetEthStatsCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetEthStatsCommandResult.
QOR_BUSINESS_RESULT(GetEthStats);
QOR_BUSINESS_COMMAND(GetEthStats, GetEthStatsCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
