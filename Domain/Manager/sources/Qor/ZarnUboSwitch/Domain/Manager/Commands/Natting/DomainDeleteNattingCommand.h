/*
 * Declares the natting command that deletes a single Nat entry by name.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteNattingCommandParams : public CommandParams
{
public:
    // The name of the entry, passed unchanged as DeleteNatting's second argument.
    std::string NatName;
    QOR_COMMAND_FIELDS(Header, NatName)
};

QOR_DOMAIN_COMMAND(Natting, DeleteNatting, DomainDeleteNattingCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
