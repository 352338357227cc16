/*
 * Stores the interfaces client's counters for the IfList names in the reply's EthCnts, a map from
 * string to counter vectors.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainGetEthCntCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetEthCntCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.EthCnts = client.GetEthCnt(params.Header, params.IfList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
