#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainSystemTemperaturesCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SystemTemperaturesCommandResult
    : public ReplyCommandResult<Domain::Manager::Commands::DomainSystemTemperaturesCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class SystemTemperaturesCommand : public BusinessCommand<Domain::Manager::Commands::DomainSystemTemperaturesCommand,
                                                         SystemTemperaturesCommandResult>
{
public:
    SystemTemperaturesCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                              std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    SystemTemperaturesCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
