/*
 * Declares the MAC-address request, which holds the common Header plus IfList, and its reply,
 * which maps each string key to one address string.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetMacAddrCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    QOR_COMMAND_FIELDS(Header, IfList)
};

// Written out by hand because the map type's comma would split a QOR_COMMAND_REPLY argument.
class DomainGetMacAddrCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::map<std::string, std::string> MacAddrs;
};

QOR_DOMAIN_COMMAND(Interfaces, GetMacAddr, DomainGetMacAddrCommandParams, &DomainGetMacAddrCommandReply::MacAddrs);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
