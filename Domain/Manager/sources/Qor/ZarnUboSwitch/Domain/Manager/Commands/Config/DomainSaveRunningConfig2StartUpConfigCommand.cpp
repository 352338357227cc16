/*
 * Calls the client's SaveRunningConfig2StartUpConfig with only the header, storing nothing in the
 * reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainSaveRunningConfig2StartUpConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSaveRunningConfig2StartUpConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SaveRunningConfig2StartUpConfig(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
