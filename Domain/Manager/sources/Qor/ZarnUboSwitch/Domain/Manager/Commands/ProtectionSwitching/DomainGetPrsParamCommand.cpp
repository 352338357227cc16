/*
 * Stores in the reply the map, from string key to PrsParam, that the client returns for the listed
 * groups.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainGetPrsParamCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetPrsParamCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.PrsParams = client.GetPrsParam(params.Header, params.PrsList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
