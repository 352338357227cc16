/*
 * Declares GetHostnameCommand with its own result type and no typed dependency.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetHostnameCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetHostname);

// void fills the dependency slot, so no client factory or task manager type is named.
QOR_BUSINESS_COMMAND_OF(GetHostname, GetHostnameCommandResult, void, "GetHostnameCommand", 0);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
