/*
 * Asks the interfaces client to add the interfaces named in IfList to VLAN Vid; nothing is written
 * to the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainAddToVlanCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainAddToVlanCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.AddToVlan(params.Header, params.IfList, params.Vid);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
