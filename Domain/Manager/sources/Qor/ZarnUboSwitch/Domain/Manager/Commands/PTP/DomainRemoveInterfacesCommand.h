/*
 * Declares the PTP command that removes interfaces from a domain. Its fields match those of the
 * add command.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainRemoveInterfacesCommandParams : public CommandParams
{
public:
    // Signed 8-bit domain number, 0 by default.
    std::int8_t Domain = 0;
    std::vector<std::string> IfList;
    QOR_COMMAND_FIELDS(Header, Domain, IfList)
};

QOR_DOMAIN_COMMAND(PTP, RemoveInterfaces, DomainRemoveInterfacesCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
