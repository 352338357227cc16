/*
 * Declares the set-VLAN-properties command with the same fields as the add-VLAN one (a Header, a
 * VlanId that is 0 until set and a VlanProp) and no reply member.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetVlanPropertiesCommandParams : public CommandParams
{
public:
    std::int16_t VlanId = 0;
    Dto::VlanProp Prop;
    QOR_COMMAND_FIELDS(Header, VlanId, Prop)
};

QOR_DOMAIN_COMMAND(Vlan, SetVlanProperties, DomainSetVlanPropertiesCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
