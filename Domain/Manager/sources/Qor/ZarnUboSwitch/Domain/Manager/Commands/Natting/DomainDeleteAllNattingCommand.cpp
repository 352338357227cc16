/*
 * Asks the natting client to delete all Nat entries, passing only the header. The reply is not
 * written.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteAllNattingCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteAllNattingCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteAllNatting(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
