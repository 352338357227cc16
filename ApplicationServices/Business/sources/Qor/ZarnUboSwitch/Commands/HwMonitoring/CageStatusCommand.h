#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainCageStatusCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class CageStatusCommandResult : public ReplyCommandResult<Domain::Manager::Commands::DomainCageStatusCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class CageStatusCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainCageStatusCommand, CageStatusCommandResult>
{
public:
    CageStatusCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                      std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    CageStatusCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
