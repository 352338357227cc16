/*
 * Declares SetHostnameCommand through the shared command macro, with DefaultCommandResult as its
 * result type.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetHostnameCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// The void argument sits where SetTaskActionCommand passes ITaskManager.
QOR_BUSINESS_COMMAND_OF(SetHostname, DefaultCommandResult, void, "SetHostnameCommand", 0);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
