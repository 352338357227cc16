/*
 * Stores the interfaces client's information for the IfList names in the reply's IfInfos, one
 * Dto::IfInfo per string key.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetIfInfoCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetIfInfoCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.IfInfos = client.GetIfInfo(params.Header, params.IfList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
