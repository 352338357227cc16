/*
 * Declares the delete-VLANs command, whose parameters are the Header and a list of 16-bit VLAN
 * ids, in the Vlan group with no reply member.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteVlansCommandParams : public CommandParams
{
public:
    std::vector<std::int16_t> VlanIdList;
    QOR_COMMAND_FIELDS(Header, VlanIdList)
};

QOR_DOMAIN_COMMAND(Vlan, DeleteVlans, DomainDeleteVlansCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
