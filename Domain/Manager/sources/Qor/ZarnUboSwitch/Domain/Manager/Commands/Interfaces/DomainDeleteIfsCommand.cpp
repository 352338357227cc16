/*
 * Asks the interfaces client to delete the interfaces named in IfList; the reply is left
 * untouched.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainDeleteIfsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteIfsCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteIfs(params.Header, params.IfList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
