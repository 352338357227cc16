/*
 * Deletes one Nat entry, chosen by NatName, through the natting client, with the header passed
 * alongside.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteNattingCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteNattingCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteNatting(params.Header, params.NatName);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
