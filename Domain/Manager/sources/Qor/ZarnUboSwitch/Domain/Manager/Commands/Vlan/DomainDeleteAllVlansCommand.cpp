/*
 * Passes only the header to the client's DeleteAllVlans; the command carries no other parameter
 * and writes no reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainDeleteAllVlansCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteAllVlansCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteAllVlans(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
