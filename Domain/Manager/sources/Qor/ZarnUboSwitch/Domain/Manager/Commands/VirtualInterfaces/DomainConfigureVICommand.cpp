/*
 * Configures a virtual interface by forwarding its name, its IP settings and Vid to the client, in
 * that order.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/VirtualInterfaces/DomainConfigureVICommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainConfigureVICommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.ConfigureVI(params.Header, params.InterfaceName, params.IpConfig, params.Vid);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
