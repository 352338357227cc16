/*
 * Declares the unique-identifier request, which holds only the common Header, and a reply with one
 * string field, UniqueId, that Call fills from the general-purpose client's GetUniqueId.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetUniqueIdCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetUniqueIdCommandReply, std::string, UniqueId);
QOR_DOMAIN_COMMAND(GeneralPurpose, GetUniqueId, DomainGetUniqueIdCommandParams,
                   &DomainGetUniqueIdCommandReply::UniqueId);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
