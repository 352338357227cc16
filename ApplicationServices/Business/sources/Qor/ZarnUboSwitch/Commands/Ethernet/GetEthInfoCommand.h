/*
 * Declares GetEthInfoCommand and its own result type through the shared business-command macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainGetEthInfoCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Placed before the command, whose declaration names GetEthInfoCommandResult.
QOR_BUSINESS_RESULT(GetEthInfo);
QOR_BUSINESS_COMMAND(GetEthInfo, GetEthInfoCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
