#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainGetNattingInfosCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetNattingInfosCommandResult
    : public ReplyCommandResult<Domain::Manager::Commands::DomainGetNattingInfosCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetNattingInfosCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetNattingInfosCommand, GetNattingInfosCommandResult>
{
public:
    GetNattingInfosCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                           std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetNattingInfosCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
