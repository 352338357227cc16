/*
 * Hands the whole interface list and one status to the interfaces client in a single call,
 * together with the header; nothing is written to the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetIfStatusCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSetIfStatusCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SetIfStatus(params.Header, params.IfList, params.Status);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
