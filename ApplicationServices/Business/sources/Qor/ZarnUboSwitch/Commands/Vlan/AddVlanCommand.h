/*
 * Declares AddVlanCommand, a BusinessCommand bound to the domain add-VLAN command, which takes a
 * header, a vlanId and a VlanProp DTO.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainAddVlanCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"

#include <cstdint>
#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class AddVlanCommand : public BusinessCommand<Domain::Manager::Commands::DomainAddVlanCommand, DefaultCommandResult>
{
public:
    // Both dependencies arrive as shared_ptr by value, so the command shares their ownership.
    AddVlanCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                   std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // vlanId is std::int16_t with a range of -32768 to 32767, matching the vid parameter of
    // ConfigureVICommand.
    DefaultCommandResult Execute(const Dto::Header& header, std::int16_t vlanId, const Dto::VlanProp& properties);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
