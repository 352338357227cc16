/*
 * Asks the McRoute client to delete all routes, passing only the header; the reply is not written.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainDeleteAllRoutesCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteAllRoutesCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteAllRoutes(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
