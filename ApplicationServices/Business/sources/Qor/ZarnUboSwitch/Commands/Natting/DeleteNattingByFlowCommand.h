/*
 * Declares DeleteNattingByFlowCommand, a BusinessCommand bound to the domain
 * delete-natting-by-flow command, which takes a vector of NatFlow DTOs and one user id.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteNattingByFlowCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteNattingByFlowCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteNattingByFlowCommand, DefaultCommandResult>
{
public:
    DeleteNattingByFlowCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                               std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Takes a whole vector of flows where AddFlowCommand takes one. Both arguments are const
    // references, so the caller keeps ownership and must keep them alive for the call.
    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<Dto::NatFlow>& flows,
                                 const std::string& userId);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
