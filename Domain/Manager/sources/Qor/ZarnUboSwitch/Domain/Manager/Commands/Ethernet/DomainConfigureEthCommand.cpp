/*
 * Calls ConfigureEth on the client with the header, the config and the list of names, in that
 * order, storing nothing.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainConfigureEthCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainConfigureEthCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.ConfigureEth(params.Header, params.Config, params.EthList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
