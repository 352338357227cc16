/*
 * Hands the header and the list of user ids to the McRoute client in one call; the reply is not
 * written.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainDeleteByUserIdCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteByUserIdCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteByUserId(params.Header, params.UserIdList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
