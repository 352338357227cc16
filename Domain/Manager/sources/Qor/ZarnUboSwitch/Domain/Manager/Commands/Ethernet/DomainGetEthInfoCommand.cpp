/*
 * Fills the reply's EthInfos with the Ethernet client's answer for the names in EthList, passing
 * the request Header along.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainGetEthInfoCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetEthInfoCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.EthInfos = client.GetEthInfo(params.Header, params.EthList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
