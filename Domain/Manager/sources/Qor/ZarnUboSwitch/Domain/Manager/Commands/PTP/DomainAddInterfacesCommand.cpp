/*
 * Adds the named interfaces to one PTP domain by passing the header, the domain number and the
 * interface list to the PTP client.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainAddInterfacesCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainAddInterfacesCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.AddInterfaces(params.Header, params.Domain, params.IfList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
