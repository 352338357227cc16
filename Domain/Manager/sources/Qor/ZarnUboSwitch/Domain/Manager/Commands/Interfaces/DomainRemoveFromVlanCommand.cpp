/*
 * Asks the interfaces client to remove the interfaces in IfList from VLAN Vid; nothing is written
 * to the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainRemoveFromVlanCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainRemoveFromVlanCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.RemoveFromVlan(params.Header, params.IfList, params.Vid);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
