/*
 * Declares DeleteNattingByUserIdCommand, a BusinessCommand bound to the domain
 * delete-natting-by-user-id command, which takes a header and a vector of user id strings.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteNattingByUserIdCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteNattingByUserIdCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteNattingByUserIdCommand, DefaultCommandResult>
{
public:
    DeleteNattingByUserIdCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                 std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Accepts several user ids at once, whereas DeleteNattingByFlowCommand takes a single userId
    // alongside its flows.
    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& userIdList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
