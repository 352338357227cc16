/*
 * Declares a header-only params type and a reply holding one LLDP configuration, then registers
 * the get command on the LLDP client.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLLDPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetLldpConfigCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetLldpConfigCommandReply, Dto::LldpConfig, Config);
// The member pointer names Config as the reply field, unlike the set commands, which pass nullptr.
QOR_DOMAIN_COMMAND(LLDP, GetLldpConfig, DomainGetLldpConfigCommandParams, &DomainGetLldpConfigCommandReply::Config);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
