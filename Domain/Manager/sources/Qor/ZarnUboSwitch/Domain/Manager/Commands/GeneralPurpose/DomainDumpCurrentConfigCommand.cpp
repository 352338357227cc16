/*
 * Copies the general-purpose client's current configuration, as one string, into the reply's
 * CurrentConfig; only the request Header goes to the client.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainDumpCurrentConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDumpCurrentConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.CurrentConfig = client.DumpCurrentConfig(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
