#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetUserFlagsCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetUserFlagsCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetUserFlagsCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetUserFlagsCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetUserFlagsCommand, GetUserFlagsCommandResult>
{
public:
    GetUserFlagsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetUserFlagsCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
