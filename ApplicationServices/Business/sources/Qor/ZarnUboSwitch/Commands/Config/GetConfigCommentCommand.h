#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainGetConfigCommentCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetConfigCommentCommandResult
    : public ReplyCommandResult<Domain::Manager::Commands::DomainGetConfigCommentCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetConfigCommentCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetConfigCommentCommand, GetConfigCommentCommandResult>
{
public:
    GetConfigCommentCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                            std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetConfigCommentCommandResult Execute(const Dto::Header& header, const Dto::ConfigFile& file);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
