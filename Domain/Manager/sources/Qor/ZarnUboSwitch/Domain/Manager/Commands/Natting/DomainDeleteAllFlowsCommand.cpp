/*
 * Asks the natting client to delete every flow, passing only the header. Nothing is returned.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteAllFlowsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteAllFlowsCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteAllFlows(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
