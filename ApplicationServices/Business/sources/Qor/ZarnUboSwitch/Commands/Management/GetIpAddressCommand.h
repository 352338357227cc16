#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetIpAddressCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetIpAddressCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetIpAddressCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetIpAddressCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetIpAddressCommand, GetIpAddressCommandResult, void>
{
public:
    GetIpAddressCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor);

    GetIpAddressCommandResult Execute();
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
