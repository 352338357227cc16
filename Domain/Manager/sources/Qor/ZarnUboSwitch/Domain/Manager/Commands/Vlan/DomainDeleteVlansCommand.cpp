/*
 * Hands the header and the whole VLAN id list to the client's DeleteVlans in one call; an empty
 * list is passed through unchecked.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainDeleteVlansCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteVlansCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteVlans(params.Header, params.VlanIdList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
