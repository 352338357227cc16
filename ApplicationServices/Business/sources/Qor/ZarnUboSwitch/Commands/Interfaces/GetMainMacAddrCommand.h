#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetMainMacAddrCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetMainMacAddrCommandResult
    : public ReplyCommandResult<Domain::Manager::Commands::DomainGetMainMacAddrCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetMainMacAddrCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetMainMacAddrCommand, GetMainMacAddrCommandResult>
{
public:
    GetMainMacAddrCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                          std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetMainMacAddrCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
