/*
 * Forwards the add-VLAN parameters (header, VLAN id and properties) unchanged to the client's
 * AddVlan, and leaves the reply untouched.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainAddVlanCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainAddVlanCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.AddVlan(params.Header, params.VlanId, params.Prop);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
