/*
 * Replaces the reply's Sessions with the full list that the mirroring client returns for the given
 * header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainGetAllMirroringSessionsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetAllMirroringSessionsCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Sessions = client.GetAllMirroringSessions(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
