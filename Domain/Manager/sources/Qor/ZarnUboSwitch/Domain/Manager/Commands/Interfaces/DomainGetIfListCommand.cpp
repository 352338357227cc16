/*
 * Stores the interface names returned by the interfaces client's GetIfList in the reply's IfList;
 * the request carries only the Header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetIfListCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetIfListCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.IfList = client.GetIfList(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
