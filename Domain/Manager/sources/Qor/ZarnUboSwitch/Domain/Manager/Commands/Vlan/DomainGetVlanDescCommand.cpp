/*
 * Asks the client for the VLAN descriptions under the given header and stores the returned vector
 * as the command's reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainGetVlanDescCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetVlanDescCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.VlanDescs = client.GetVlanDesc(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
