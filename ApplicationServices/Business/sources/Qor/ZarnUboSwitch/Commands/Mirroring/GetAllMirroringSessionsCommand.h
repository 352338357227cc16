#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainGetAllMirroringSessionsCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetAllMirroringSessionsCommandResult
    : public ReplyCommandResult<Domain::Manager::Commands::DomainGetAllMirroringSessionsCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetAllMirroringSessionsCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetAllMirroringSessionsCommand,
                             GetAllMirroringSessionsCommandResult>
{
public:
    GetAllMirroringSessionsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                   std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetAllMirroringSessionsCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
