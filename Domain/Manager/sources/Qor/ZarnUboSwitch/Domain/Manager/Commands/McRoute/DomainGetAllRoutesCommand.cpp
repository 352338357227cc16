/*
 * Fills the GetAllRoutes reply by asking the McRoute client for every route, passing only the
 * request header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainGetAllRoutesCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetAllRoutesCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Routes = client.GetAllRoutes(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
