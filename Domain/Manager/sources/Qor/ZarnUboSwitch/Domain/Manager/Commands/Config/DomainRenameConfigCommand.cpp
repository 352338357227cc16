/*
 * Calls RenameConfig on the client with the header, source and destination in that order, and
 * stores nothing in the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainRenameConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainRenameConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.RenameConfig(params.Header, params.Src, params.Dst);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
