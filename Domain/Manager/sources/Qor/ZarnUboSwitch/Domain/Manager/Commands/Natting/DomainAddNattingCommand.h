/*
 * Declares the natting command that adds one Nat entry.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddNattingCommandParams : public CommandParams
{
public:
    Dto::Nat Nat;
    QOR_COMMAND_FIELDS(Header, Nat)
};

// nullptr marks a command with no reply member.
QOR_DOMAIN_COMMAND(Natting, AddNatting, DomainAddNattingCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
