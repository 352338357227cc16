/*
 * Stores the interfaces client's statistics for the IfList names in the reply's EthStats, a map
 * from string to vectors of Dto::EthStat.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetEthStatsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetEthStatsCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.EthStats = client.GetEthStats(params.Header, params.IfList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
