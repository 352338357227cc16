/*
 * Declares, through the shared macros, the ListConfigFile command over DomainListConfigFileCommand
 * and ListConfigFileCommandResult, the result type the command macro is given.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainListConfigFileCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(ListConfigFile);
QOR_BUSINESS_COMMAND(ListConfigFile, ListConfigFileCommandResult);

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
