/*
 * Declares DeleteByRouteCommand through the two-argument command macro, returning
 * DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainDeleteByRouteCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Unlike the _OF form, this passes no extra type, name string or number.
QOR_BUSINESS_COMMAND(DeleteByRoute, DefaultCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
