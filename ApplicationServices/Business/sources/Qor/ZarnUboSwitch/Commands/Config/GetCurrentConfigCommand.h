#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainGetCurrentConfigCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetCurrentConfigCommandResult
    : public ReplyCommandResult<Domain::Manager::Commands::DomainGetCurrentConfigCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetCurrentConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetCurrentConfigCommand, GetCurrentConfigCommandResult>
{
public:
    GetCurrentConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                            std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetCurrentConfigCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
