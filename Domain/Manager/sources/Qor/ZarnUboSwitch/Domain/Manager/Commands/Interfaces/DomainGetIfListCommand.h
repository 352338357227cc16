/*
 * Declares the interface-list request, which holds only the common Header, and a reply whose
 * IfList vector of strings receives the names. Here IfList is an output, whereas the other
 * interface requests take it as input.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetIfListCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetIfListCommandReply, std::vector<std::string>, IfList);
QOR_DOMAIN_COMMAND(Interfaces, GetIfList, DomainGetIfListCommandParams, &DomainGetIfListCommandReply::IfList);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
