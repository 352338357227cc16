#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetHostnameCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetHostnameCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetHostnameCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetHostnameCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetHostnameCommand, GetHostnameCommandResult, void>
{
public:
    GetHostnameCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor);

    GetHostnameCommandResult Execute();
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
