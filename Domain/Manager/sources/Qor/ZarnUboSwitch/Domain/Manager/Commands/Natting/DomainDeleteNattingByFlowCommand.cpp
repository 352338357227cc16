/*
 * Deletes the Nat entries for a list of flows and one user id, forwarding FlowList and UserId
 * unchanged to the natting client.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteNattingByFlowCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteNattingByFlowCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteNattingByFlow(params.Header, params.FlowList, params.UserId);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
