/*
 * Declares the delete-all-VLANs command: its parameters list only the Header, and
 * QOR_DOMAIN_COMMAND gets nullptr where a reply member would go.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteAllVlansCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_DOMAIN_COMMAND(Vlan, DeleteAllVlans, DomainDeleteAllVlansCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
