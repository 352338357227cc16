#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainBoardUpdaterCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Logs as InstallFirmwareCommand; a board update is given 90 s.
QOR_BUSINESS_COMMAND_OF(BoardUpdater, DefaultCommandResult, Domain::Interfaces::IZarnUboSwitchClientFactory,
                        "InstallFirmwareCommand", 90000);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
