/*
 * Forwards the header and one Nat entry to the natting client's AddNatting. The reply is left as
 * constructed.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainAddNattingCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainAddNattingCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.AddNatting(params.Header, params.Nat);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
