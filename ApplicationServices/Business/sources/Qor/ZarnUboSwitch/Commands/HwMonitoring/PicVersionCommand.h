#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainPicVersionCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class PicVersionCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainPicVersionCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class PicVersionCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainPicVersionCommand, PicVersionCommandResult>
{
public:
    PicVersionCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                      std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    PicVersionCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
