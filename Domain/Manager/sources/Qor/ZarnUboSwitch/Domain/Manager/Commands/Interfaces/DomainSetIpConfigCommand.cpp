/*
 * Forwards the header, interface name and IP configuration to the interfaces client; the reply
 * stays as initialized.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetIpConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSetIpConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SetIpConfig(params.Header, params.IfName, params.IfIp);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
