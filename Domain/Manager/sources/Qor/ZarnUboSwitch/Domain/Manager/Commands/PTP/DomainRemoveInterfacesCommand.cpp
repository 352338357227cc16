/*
 * Removes the listed interfaces from one PTP domain, forwarding the header, Domain and IfList to
 * the PTP client unchanged.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainRemoveInterfacesCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainRemoveInterfacesCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.RemoveInterfaces(params.Header, params.Domain, params.IfList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
