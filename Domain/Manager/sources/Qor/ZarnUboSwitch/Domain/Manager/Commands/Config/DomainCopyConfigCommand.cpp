/*
 * Calls CopyConfig on the client with the header, source and destination in that order, and stores
 * nothing in the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainCopyConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainCopyConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.CopyConfig(params.Header, params.Src, params.Dst);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
