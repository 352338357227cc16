/*
 * Fills the reply's PTPConfigs with every configuration the PTP client returns for the header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainGetPTPConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetPTPConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.PTPConfigs = client.GetPTPConfig(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
