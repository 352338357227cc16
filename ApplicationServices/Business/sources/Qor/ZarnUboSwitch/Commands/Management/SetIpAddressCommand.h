/*
 * Declares SetIpAddressCommand through the shared command macro, returning DefaultCommandResult
 * and built the same way as SetHostnameCommand.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetIpAddressCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// The arguments match SetHostnameCommand except for the base name and the name string.
QOR_BUSINESS_COMMAND_OF(SetIpAddress, DefaultCommandResult, void, "SetIpAddressCommand", 0);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
