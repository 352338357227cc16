/*
 * Stores the LLDP client's list of entries for the given header in reply.LldpInfos; an empty list
 * from the client yields an empty reply list.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainGetLldpInfoCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetLldpInfoCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.LldpInfos = client.GetLldpInfo(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
