/*
 * Passes the header, the route key and the new description straight to the McRoute client's
 * SetRouteDescription, and leaves the reply untouched.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainSetRouteDescriptionCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSetRouteDescriptionCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SetRouteDescription(params.Header, params.RouteKey, params.Description);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
