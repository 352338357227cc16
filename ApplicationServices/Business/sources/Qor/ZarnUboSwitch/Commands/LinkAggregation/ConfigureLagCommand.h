/*
 * Declares the command backed by DomainConfigureLagCommand that takes a lag name and a list of
 * Ethernet names for it and returns DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LinkAggregation/DomainConfigureLagCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class ConfigureLagCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainConfigureLagCommand, DefaultCommandResult>
{
public:
    // Both dependencies come by value so callers can move them in.
    ConfigureLagCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // lagName and ethList are both const references; ethList has the same shape as in
    // ConfigureEthCommand.
    DefaultCommandResult Execute(const Dto::Header& header, const std::string& lagName,
                                 const std::vector<std::string>& ethList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
