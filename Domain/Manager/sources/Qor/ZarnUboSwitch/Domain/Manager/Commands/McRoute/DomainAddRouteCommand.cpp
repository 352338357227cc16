/*
 * Passes the header, route, user id, persistence flag and TTL to the McRoute client in one call;
 * nothing is written to the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainAddRouteCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainAddRouteCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.AddRoute(params.Header, params.Route, params.UserId, params.Persistent, params.TTL);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
