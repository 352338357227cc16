/*
 * Hands the interface list and VLAN id, with the header, to the interfaces client in one call; the
 * reply is not written.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetVIDCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSetVIDCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SetVID(params.Header, params.IfList, params.Vid);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
