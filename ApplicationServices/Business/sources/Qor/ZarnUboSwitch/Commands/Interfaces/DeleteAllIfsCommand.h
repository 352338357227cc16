/*
 * Declares the command backed by DomainDeleteAllIfsCommand; unlike DeleteIfsCommand it takes no
 * interface list, only the request header, and returns DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainDeleteAllIfsCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteAllIfsCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteAllIfsCommand, DefaultCommandResult>
{
public:
    DeleteAllIfsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Nothing but the header is passed, so callers cannot narrow which interfaces it covers.
    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
