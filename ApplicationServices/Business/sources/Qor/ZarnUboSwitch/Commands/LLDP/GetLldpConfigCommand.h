#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainGetLldpConfigCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetLldpConfigCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetLldpConfigCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetLldpConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetLldpConfigCommand, GetLldpConfigCommandResult>
{
public:
    GetLldpConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetLldpConfigCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
