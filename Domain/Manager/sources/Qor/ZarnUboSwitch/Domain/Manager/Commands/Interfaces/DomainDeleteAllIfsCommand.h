/*
 * Declares the delete-all-interfaces request, which holds only the common Header. The command
 * names no reply field because its Call returns nothing.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteAllIfsCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_DOMAIN_COMMAND(Interfaces, DeleteAllIfs, DomainDeleteAllIfsCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
