#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainDeleteAllMirroringSessionsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDeleteAllMirroringSessionsCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DeleteAllMirroringSessions(params.Header);
}

std::string DomainDeleteAllMirroringSessionsCommand::TraceText(const ParamsType& params)
{
    return std::string(Name) + "::Execute() -> Mirroring::DeleteAll()";
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
