/*
 * Declares SetConfigCommentCommand through the command macro, over DomainSetConfigCommentCommand,
 * returning a plain DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainSetConfigCommentCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_COMMAND(SetConfigComment, DefaultCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
