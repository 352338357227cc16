#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetVersionCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ModuleVersion.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class GetVersionCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainGetVersionCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class GetVersionCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainGetVersionCommand, GetVersionCommandResult>
{
public:
    GetVersionCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                      std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    GetVersionCommandResult Execute(const Dto::Header& header, const Dto::ModuleVersion& module);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
