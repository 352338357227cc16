/*
 * Declares GetAllMirroringSessionsCommand and its result type through the shared macros.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainGetAllMirroringSessionsCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetAllMirroringSessions);
// Must declare the constructor and Execute(header) that the source file defines by hand.
QOR_BUSINESS_COMMAND(GetAllMirroringSessions, GetAllMirroringSessionsCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
