/*
 * Declares ConfigurePrsCommand, a BusinessCommand bound to the domain configure-prs command, which
 * takes prsName, primaryIf and secondaryIf as strings.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainConfigurePrsCommand.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class ConfigurePrsCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainConfigurePrsCommand, DefaultCommandResult>
{
public:
    ConfigurePrsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // All three strings share one type, so swapping primaryIf and secondaryIf still compiles; keep
    // the argument order.
    DefaultCommandResult Execute(const Dto::Header& header, const std::string& prsName, const std::string& primaryIf,
                                 const std::string& secondaryIf);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
