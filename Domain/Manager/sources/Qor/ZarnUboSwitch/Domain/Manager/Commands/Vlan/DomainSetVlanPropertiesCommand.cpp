/*
 * Passes the header, VLAN id and new properties to the client's SetVlanProperties; the reply is
 * left untouched, since the command returns nothing.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainSetVlanPropertiesCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSetVlanPropertiesCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SetVlanProperties(params.Header, params.VlanId, params.Prop);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
