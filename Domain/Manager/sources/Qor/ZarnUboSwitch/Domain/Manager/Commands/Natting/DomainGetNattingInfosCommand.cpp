/*
 * Stores the NattingInfo that the natting client returns for the given header in the reply's Infos
 * field.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Natting/DomainGetNattingInfosCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetNattingInfosCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Infos = client.GetNattingInfos(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
