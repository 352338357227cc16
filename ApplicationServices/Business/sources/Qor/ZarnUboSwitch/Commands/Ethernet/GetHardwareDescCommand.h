#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainGetHardwareDescCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetHardwareDescCommandResult
    : public ReplyCommandResult<Domain::Manager::Commands::DomainGetHardwareDescCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetHardwareDescCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetHardwareDescCommand, GetHardwareDescCommandResult>
{
public:
    GetHardwareDescCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                           std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetHardwareDescCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
