#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainGetAllRoutesCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetAllRoutesCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetAllRoutesCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetAllRoutesCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetAllRoutesCommand, GetAllRoutesCommandResult>
{
public:
    GetAllRoutesCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetAllRoutesCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
