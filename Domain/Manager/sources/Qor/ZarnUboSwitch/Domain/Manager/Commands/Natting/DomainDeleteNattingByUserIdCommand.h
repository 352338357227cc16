/*
 * Declares the natting command that deletes by user id, taking a list of ids.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteNattingByUserIdCommandParams : public CommandParams
{
public:
    std::vector<std::string> UserIdList;
    QOR_COMMAND_FIELDS(Header, UserIdList)
};

// No reply member is given.
QOR_DOMAIN_COMMAND(Natting, DeleteNattingByUserId, DomainDeleteNattingByUserIdCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
