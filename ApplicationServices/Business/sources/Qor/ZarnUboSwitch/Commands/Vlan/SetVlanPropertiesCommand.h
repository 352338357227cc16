/*
 * Declares SetVlanPropertiesCommand, a BusinessCommand over DomainSetVlanPropertiesCommand with
 * DefaultCommandResult. It is built from a shared command processor and a switch client factory.
 * Execute takes a request header, one signed 16-bit VLAN id and a VlanProp with the properties for
 * that VLAN.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainSetVlanPropertiesCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"

#include <cstdint>
#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetVlanPropertiesCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetVlanPropertiesCommand, DefaultCommandResult>
{
public:
    SetVlanPropertiesCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                             std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    DefaultCommandResult Execute(const Dto::Header& header, std::int16_t vlanId, const Dto::VlanProp& properties);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
