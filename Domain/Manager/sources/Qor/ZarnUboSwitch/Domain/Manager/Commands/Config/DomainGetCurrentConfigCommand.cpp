/*
 * Assigns the config file that GetCurrentConfig returns for the header to the reply's File; if the
 * call throws, File keeps its default.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainGetCurrentConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetCurrentConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.File = client.GetCurrentConfig(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
