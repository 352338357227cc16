#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainGetLldpInfoCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetLldpInfoCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetLldpInfoCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetLldpInfoCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetLldpInfoCommand, GetLldpInfoCommandResult>
{
public:
    GetLldpInfoCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetLldpInfoCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
