/*
 * Declares the business command backed by DomainConfigureEthCommand that takes an EthConfig for a
 * list of Ethernet names and returns a DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainConfigureEthCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class ConfigureEthCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainConfigureEthCommand, DefaultCommandResult>
{
public:
    // Takes both shared pointers by value so callers can hand them over with std::move.
    ConfigureEthCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Besides the header, takes the EthConfig and the ethList it targets, both by const reference,
    // so the call itself copies neither.
    DefaultCommandResult Execute(const Dto::Header& header, const Dto::EthConfig& config,
                                 const std::vector<std::string>& ethList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
