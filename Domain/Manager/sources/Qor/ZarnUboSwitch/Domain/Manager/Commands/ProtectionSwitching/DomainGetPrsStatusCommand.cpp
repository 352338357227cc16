/*
 * Assigns the client's status map for the listed groups to the reply's PrsStates, replacing
 * whatever it held before.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainGetPrsStatusCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetPrsStatusCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.PrsStates = client.GetPrsStatus(params.Header, params.PrsList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
