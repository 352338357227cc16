#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainBoardInfoCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class BoardInfoCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainBoardInfoCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class BoardInfoCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainBoardInfoCommand, BoardInfoCommandResult>
{
public:
    BoardInfoCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    BoardInfoCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
