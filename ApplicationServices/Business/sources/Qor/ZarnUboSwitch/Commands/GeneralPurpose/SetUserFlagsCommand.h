#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainSetUserFlagsCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Setting the user flags is given 90 s.
QOR_BUSINESS_COMMAND_OF(SetUserFlags, DefaultCommandResult, Domain::Interfaces::IZarnUboSwitchClientFactory,
                        "SetUserFlagsCommand", 90000);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
