/*
 * Declares the VLAN-description query: its parameters hold only the Header, and unlike the other
 * VLAN commands it defines a reply type whose one vector field, VlanDescs, is handed to
 * QOR_DOMAIN_COMMAND.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetVlanDescCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetVlanDescCommandReply, std::vector<Dto::VlanDesc>, VlanDescs);
QOR_DOMAIN_COMMAND(Vlan, GetVlanDesc, DomainGetVlanDescCommandParams, &DomainGetVlanDescCommandReply::VlanDescs);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
