/*
 * Copies the LLDP client's configuration for the given header into reply.Config, the field the
 * command registration points at.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainGetLldpConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetLldpConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Config = client.GetLldpConfig(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
