/*
 * Declares GetIpAddressCommand with its own result type and no typed dependency.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetIpAddressCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetIpAddress);

// void fills the dependency slot, as for GetHostnameCommand, so no client factory or task manager
// type is named.
QOR_BUSINESS_COMMAND_OF(GetIpAddress, GetIpAddressCommandResult, void, "GetIpAddressCommand", 0);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
