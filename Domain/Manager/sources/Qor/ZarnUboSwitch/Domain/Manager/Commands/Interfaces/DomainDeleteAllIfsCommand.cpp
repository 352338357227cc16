/*
 * Asks the interfaces client to delete all interfaces; only the Header is passed and the reply
 * stays untouched.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainDeleteAllIfsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteAllIfsCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteAllIfs(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
