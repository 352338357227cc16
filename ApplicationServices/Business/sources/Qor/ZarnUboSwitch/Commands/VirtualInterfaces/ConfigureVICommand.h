/*
 * Declares ConfigureVICommand, a BusinessCommand bound to the domain configure-VI command, which
 * takes a header, an ifName, an IfIpConfig DTO and a vid.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/VirtualInterfaces/DomainConfigureVICommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class ConfigureVICommand
    : public BusinessCommand<Domain::Manager::Commands::DomainConfigureVICommand, DefaultCommandResult>
{
public:
    // The dependencies are shared_ptr by value, so the command shares their ownership.
    ConfigureVICommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // vid is signed 16-bit with a range of -32768 to 32767, the same type AddVlanCommand uses for
    // vlanId.
    DefaultCommandResult Execute(const Dto::Header& header, const std::string& ifName, const Dto::IfIpConfig& ipConfig,
                                 std::int16_t vid);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
