/*
 * Forwards the header and UserIdList to the natting client's KeepNattingAlive. The reply is not
 * written.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainKeepNattingAliveCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainKeepNattingAliveCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.KeepNattingAlive(params.Header, params.UserIdList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
