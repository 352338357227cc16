/*
 * Passes the header and file to the client's LoadConfig; the plain reply receives only the outcome
 * ClientCommand writes.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainLoadConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainLoadConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.LoadConfig(params.Header, params.File);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
