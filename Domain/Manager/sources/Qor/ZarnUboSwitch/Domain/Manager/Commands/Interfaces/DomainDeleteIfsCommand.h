/*
 * Declares the delete-interfaces request, which holds the common Header plus IfList naming the
 * interfaces to remove. No reply field is named because Call puts nothing into the reply.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteIfsCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    QOR_COMMAND_FIELDS(Header, IfList)
};

QOR_DOMAIN_COMMAND(Interfaces, DeleteIfs, DomainDeleteIfsCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
