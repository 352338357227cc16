/*
 * Deletes one mirroring session by forwarding the header and the session name to the client. No
 * reply data is produced.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainDeleteMirroringSessionCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteMirroringSessionCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteMirroringSession(params.Header, params.Name);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
