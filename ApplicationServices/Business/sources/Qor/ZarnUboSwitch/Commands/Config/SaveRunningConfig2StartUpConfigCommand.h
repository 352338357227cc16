/*
 * Declares SaveRunningConfig2StartUpConfigCommand through the command macro with a
 * DefaultCommandResult; its definitions are written out by hand rather than by the source macro.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainSaveRunningConfig2StartUpConfigCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_COMMAND(SaveRunningConfig2StartUpConfig, DefaultCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
