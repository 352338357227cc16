/*
 * Declares a header-only params type and a reply holding a vector of LLDP info entries, then
 * registers the get command on the LLDP client with that vector as its reply field.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLLDPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetLldpInfoCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetLldpInfoCommandReply, std::vector<Dto::LldpInfo>, LldpInfos);
QOR_DOMAIN_COMMAND(LLDP, GetLldpInfo, DomainGetLldpInfoCommandParams, &DomainGetLldpInfoCommandReply::LldpInfos);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
