/*
 * Declares, through the shared macros, the GetConfigComment command over
 * DomainGetConfigCommentCommand and GetConfigCommentCommandResult, the result type the command
 * macro is given.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainGetConfigCommentCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetConfigComment);
QOR_BUSINESS_COMMAND(GetConfigComment, GetConfigCommentCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
