#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetMacAddrCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetMacAddrCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetMacAddrCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetMacAddrCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetMacAddrCommand, GetMacAddrCommandResult>
{
public:
    GetMacAddrCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                      std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetMacAddrCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& ifList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
