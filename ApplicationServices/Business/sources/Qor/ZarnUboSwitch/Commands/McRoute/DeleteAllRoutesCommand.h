/*
 * Declares DeleteAllRoutesCommand, a BusinessCommand bound to the domain delete-all-routes
 * command, whose Execute needs only the request header.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainDeleteAllRoutesCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteAllRoutesCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteAllRoutesCommand, DefaultCommandResult>
{
public:
    DeleteAllRoutesCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                           std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Has the same single-header shape as DeleteAllMirroringSessionsCommand, whose source shows
    // such an Execute copying the header into params and then calling Run.
    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
