/*
 * Declares the interface-information request, which holds the common Header plus IfList, and its
 * reply, which maps each string key to a single Dto::IfInfo rather than a vector.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetIfInfoCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    QOR_COMMAND_FIELDS(Header, IfList)
};

// Written out by hand because the map type's comma would split a QOR_COMMAND_REPLY argument.
class DomainGetIfInfoCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::map<std::string, Dto::IfInfo> IfInfos;
};

QOR_DOMAIN_COMMAND(Interfaces, GetIfInfo, DomainGetIfInfoCommandParams, &DomainGetIfInfoCommandReply::IfInfos);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
