#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainGetPrsParamCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetPrsParamCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetPrsParamCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetPrsParamCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetPrsParamCommand, GetPrsParamCommandResult>
{
public:
    GetPrsParamCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetPrsParamCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& prsList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
