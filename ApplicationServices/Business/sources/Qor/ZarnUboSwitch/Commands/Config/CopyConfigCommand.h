/*
 * Declares the business command that runs DomainCopyConfigCommand over two config files and hands
 * back a DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainCopyConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class CopyConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainCopyConfigCommand, DefaultCommandResult>
{
public:
    CopyConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                      std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Takes the source first and the destination second; a succeeded status needs no error and a
    // reply status of StatusSucceeded.
    DefaultCommandResult Execute(const Dto::Header& header, const Dto::ConfigFile& source,
                                 const Dto::ConfigFile& destination);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
