/*
 * Declares the command backed by DomainSetIfStatusCommand that takes a list of interface names and
 * a single Dto::IfStatus and returns DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetIfStatusCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetIfStatusCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetIfStatusCommand, DefaultCommandResult>
{
public:
    // Takes the processor and client factory by value so callers can move them in.
    SetIfStatusCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // One status value goes with the whole ifList; there is no per-interface status argument.
    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& ifList,
                                 const Dto::IfStatus& status);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
