/*
 * Declares, through the shared macros, a GetVlanDesc result type and a GetVlanDesc business
 * command whose result is GetVlanDescCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainGetVlanDescCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetVlanDesc);
QOR_BUSINESS_COMMAND(GetVlanDesc, GetVlanDescCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
