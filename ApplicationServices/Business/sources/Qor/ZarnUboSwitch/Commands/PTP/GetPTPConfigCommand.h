#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainGetPTPConfigCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetPTPConfigCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetPTPConfigCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetPTPConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetPTPConfigCommand, GetPTPConfigCommandResult>
{
public:
    GetPTPConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetPTPConfigCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
