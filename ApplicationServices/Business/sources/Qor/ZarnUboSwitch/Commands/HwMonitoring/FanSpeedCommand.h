#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainFanSpeedCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class FanSpeedCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainFanSpeedCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class FanSpeedCommand : public BusinessCommand<Domain::Manager::Commands::DomainFanSpeedCommand, FanSpeedCommandResult>
{
public:
    FanSpeedCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    FanSpeedCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
