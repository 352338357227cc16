/*
 * Declares the add-to-VLAN request: the common Header, IfList naming the interfaces, and Vid, a
 * 16-bit signed VLAN id that defaults to 0. No reply field is named.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddToVlanCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    std::int16_t Vid = 0;
    QOR_COMMAND_FIELDS(Header, IfList, Vid)
};

QOR_DOMAIN_COMMAND(Interfaces, AddToVlan, DomainAddToVlanCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
