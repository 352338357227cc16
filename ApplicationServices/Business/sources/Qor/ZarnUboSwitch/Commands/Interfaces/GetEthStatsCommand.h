#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetEthStatsCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetEthStatsCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetEthStatsCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetEthStatsCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetEthStatsCommand, GetEthStatsCommandResult>
{
public:
    GetEthStatsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetEthStatsCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& ifList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
