#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainSetLldpConfigCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Its logger has always had this name.
QOR_BUSINESS_COMMAND_OF(SetLldpConfig, DefaultCommandResult, Domain::Interfaces::IZarnUboSwitchClientFactory,
                        "SetLldpInfoCommand", 0);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
