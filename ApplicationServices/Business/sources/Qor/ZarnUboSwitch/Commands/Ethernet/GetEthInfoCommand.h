#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainGetEthInfoCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetEthInfoCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetEthInfoCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetEthInfoCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetEthInfoCommand, GetEthInfoCommandResult>
{
public:
    GetEthInfoCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                      std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetEthInfoCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& ethList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
