/*
 * Declares, by hand rather than through QOR_DOMAIN_COMMAND, a command on the interfaces client
 * whose params carry interface names and a VLAN id. The class supplies its own Name, Operation
 * string and static Call to the ClientCommand base.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainRemoveFromVlanCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    std::int16_t Vid = 0;
};

class DomainRemoveFromVlanCommand
    : public ClientCommand<DomainRemoveFromVlanCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainRemoveFromVlanCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainRemoveFromVlanCommand";
    static constexpr const char* Operation = "RemoveFromVlan";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
