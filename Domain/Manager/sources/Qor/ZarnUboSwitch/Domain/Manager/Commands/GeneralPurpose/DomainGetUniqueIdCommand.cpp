/*
 * Stores the general-purpose client's unique identifier string in the reply's UniqueId, passing
 * only the request Header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetUniqueIdCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetUniqueIdCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.UniqueId = client.GetUniqueId(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
