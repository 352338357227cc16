#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainPSUVoltageCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class PSUVoltageCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainPSUVoltageCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class PSUVoltageCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainPSUVoltageCommand, PSUVoltageCommandResult>
{
public:
    PSUVoltageCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                      std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    PSUVoltageCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
