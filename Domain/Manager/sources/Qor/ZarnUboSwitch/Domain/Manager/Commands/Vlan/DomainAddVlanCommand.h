/*
 * Declares the add-VLAN parameters, a header plus a 16-bit VLAN id and its properties, and
 * declares the command itself in the Vlan group with nullptr for its reply member.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddVlanCommandParams : public CommandParams
{
public:
    std::int16_t VlanId = 0;
    Dto::VlanProp Prop;
    QOR_COMMAND_FIELDS(Header, VlanId, Prop)
};

QOR_DOMAIN_COMMAND(Vlan, AddVlan, DomainAddVlanCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
