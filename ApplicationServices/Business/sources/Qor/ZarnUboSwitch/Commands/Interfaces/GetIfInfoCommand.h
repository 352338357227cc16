#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetIfInfoCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetIfInfoCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetIfInfoCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetIfInfoCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetIfInfoCommand, GetIfInfoCommandResult>
{
public:
    GetIfInfoCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetIfInfoCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& ifList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
