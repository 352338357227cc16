/*
 * Passes the header and file to the client's DeleteConfig; the plain reply receives only the
 * outcome ClientCommand writes.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainDeleteConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteConfig(params.Header, params.File);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
