#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetIfListCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetIfListCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetIfListCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetIfListCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetIfListCommand, GetIfListCommandResult>
{
public:
    GetIfListCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetIfListCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
