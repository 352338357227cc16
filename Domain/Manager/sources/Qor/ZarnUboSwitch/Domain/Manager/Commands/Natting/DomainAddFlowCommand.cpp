/*
 * Adds one NAT flow by passing the flow, the user id, the persistence flag and the TTL to the
 * natting client, in that order.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainAddFlowCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainAddFlowCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.AddFlow(params.Header, params.Flow, params.UserId, params.Persistent, params.TTL);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
