/*
 * Deletes Nat entries by user id, handing the whole list and the header to the natting client in a
 * single call.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainDeleteNattingByUserIdCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteNattingByUserIdCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteNattingByUserId(params.Header, params.UserIdList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
