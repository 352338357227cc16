#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetUniqueIdCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetUniqueIdCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetUniqueIdCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetUniqueIdCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetUniqueIdCommand, GetUniqueIdCommandResult>
{
public:
    GetUniqueIdCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetUniqueIdCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
