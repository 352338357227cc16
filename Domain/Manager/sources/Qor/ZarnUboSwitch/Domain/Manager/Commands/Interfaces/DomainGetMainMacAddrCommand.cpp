/*
 * Stores the single main MAC address string from the interfaces client in the reply's MainMacAddr,
 * passing only the Header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetMainMacAddrCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetMainMacAddrCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.MainMacAddr = client.GetMainMacAddr(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
