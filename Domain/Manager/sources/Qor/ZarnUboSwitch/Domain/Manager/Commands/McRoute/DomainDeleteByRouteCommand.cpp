/*
 * Passes the header, the whole route list and the user id to the McRoute client in a single call.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainDeleteByRouteCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteByRouteCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteByRoute(params.Header, params.RouteList, params.UserId);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
