/*
 * Declares the natting command that removes all flows. It needs no parameter beyond the header.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteAllFlowsCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

// No reply member, since Call writes nothing back.
QOR_DOMAIN_COMMAND(Natting, DeleteAllFlows, DomainDeleteAllFlowsCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
