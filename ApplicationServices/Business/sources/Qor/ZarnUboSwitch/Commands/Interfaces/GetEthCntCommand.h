/*
 * Declares GetEthCntCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetEthCntCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetEthCntCommandResult.
QOR_BUSINESS_RESULT(GetEthCnt);
QOR_BUSINESS_COMMAND(GetEthCnt, GetEthCntCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
