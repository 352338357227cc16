/*
 * Forwards the header and the user id list unchanged to the McRoute client's KeepAlive. Nothing is
 * written to the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainKeepAliveCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainKeepAliveCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.KeepAlive(params.Header, params.UserIdList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
