/*
 * Declares the command backed by DomainSetIpConfigCommand that takes one interface name and a
 * Dto::IfIpConfig and returns DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetIpConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetIpConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetIpConfigCommand, DefaultCommandResult>
{
public:
    // Dependencies come by value so callers can move them in.
    SetIpConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Targets a single interface by ifName rather than a list; the IfIpConfig is passed by const
    // reference.
    DefaultCommandResult Execute(const Dto::Header& header, const std::string& ifName, const Dto::IfIpConfig& ipConfig);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
