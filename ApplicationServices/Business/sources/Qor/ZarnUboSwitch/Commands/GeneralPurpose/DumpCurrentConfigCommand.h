#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainDumpCurrentConfigCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DumpCurrentConfigCommandResult
    : public ReplyCommandResult<Domain::Manager::Commands::DomainDumpCurrentConfigCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class DumpCurrentConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDumpCurrentConfigCommand, DumpCurrentConfigCommandResult>
{
public:
    DumpCurrentConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                             std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    DumpCurrentConfigCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
