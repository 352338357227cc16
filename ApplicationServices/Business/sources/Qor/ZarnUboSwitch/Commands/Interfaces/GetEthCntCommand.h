#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetEthCntCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetEthCntCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetEthCntCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetEthCntCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetEthCntCommand, GetEthCntCommandResult>
{
public:
    GetEthCntCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetEthCntCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& ifList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
