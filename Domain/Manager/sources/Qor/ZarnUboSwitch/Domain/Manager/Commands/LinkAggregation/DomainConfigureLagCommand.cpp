/*
 * Sends the header, aggregate name and member interface list to the link-aggregation client in one
 * call; the reply is left untouched.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LinkAggregation/DomainConfigureLagCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainConfigureLagCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.ConfigureLag(params.Header, params.lagName, params.EthList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
