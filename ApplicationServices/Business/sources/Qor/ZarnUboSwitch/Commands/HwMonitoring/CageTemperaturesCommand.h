#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainCageTemperaturesCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class CageTemperaturesCommandResult
    : public ReplyCommandResult<Domain::Manager::Commands::DomainCageTemperaturesCommandReply>
{
public:
    using ReplyCommandResult::ReplyCommandResult;
};

class CageTemperaturesCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainCageTemperaturesCommand, CageTemperaturesCommandResult>
{
public:
    CageTemperaturesCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                            std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    CageTemperaturesCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
