#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainGetVlanDescCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetVlanDescCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetVlanDescCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetVlanDescCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetVlanDescCommand, GetVlanDescCommandResult>
{
public:
    GetVlanDescCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetVlanDescCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
