/*
 * Deletes the PTP configuration of one domain by forwarding the header and the domain number to
 * the client.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainDelPTPConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDelPTPConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DelPTPConfig(params.Header, params.Domain);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
