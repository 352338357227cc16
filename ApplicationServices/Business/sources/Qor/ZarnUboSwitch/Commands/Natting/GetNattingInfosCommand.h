/*
 * Declares GetNattingInfosCommand and its result type through the shared macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainGetNattingInfosCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Must come before the command macro, which names GetNattingInfosCommandResult.
QOR_BUSINESS_RESULT(GetNattingInfos);
QOR_BUSINESS_COMMAND(GetNattingInfos, GetNattingInfosCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
