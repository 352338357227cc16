/*
 * Stores the interfaces client's MAC addresses for the IfList names in the reply's MacAddrs, a map
 * from string to string.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetMacAddrCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetMacAddrCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.MacAddrs = client.GetMacAddr(params.Header, params.IfList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
