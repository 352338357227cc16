#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainGetPrsStatusCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetPrsStatusCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetPrsStatusCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetPrsStatusCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetPrsStatusCommand, GetPrsStatusCommandResult>
{
public:
    GetPrsStatusCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetPrsStatusCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& prsList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
