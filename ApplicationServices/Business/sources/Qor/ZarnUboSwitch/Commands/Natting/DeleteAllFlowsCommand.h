/*
 * Declares DeleteAllFlowsCommand, a BusinessCommand bound to the domain delete-all-flows command,
 * whose Execute needs only the request header.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteAllFlowsCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteAllFlowsCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteAllFlowsCommand, DefaultCommandResult>
{
public:
    DeleteAllFlowsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                          std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Has the same shape as DeleteAllMirroringSessionsCommand, whose source shows such an Execute
    // copying the header into params before calling Run.
    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
