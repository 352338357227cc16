/*
 * Declares the business command that runs DomainBackupRunningConfigCommand and hands back a
 * DefaultCommandResult, a plain domain reply or an Error.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainBackupRunningConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class BackupRunningConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainBackupRunningConfigCommand, DefaultCommandResult>
{
public:
    BackupRunningConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                               std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Takes a header and one config file; the result counts as succeeded only with no error and
    // reply status StatusSucceeded.
    DefaultCommandResult Execute(const Dto::Header& header, const Dto::ConfigFile& file);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
