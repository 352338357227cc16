/*
 * Sends PrsList and the single Path to the client's ForcePrsPath in one call, so every listed name
 * is paired with the same path.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainForcePrsPathCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainForcePrsPathCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.ForcePrsPath(params.Header, params.PrsList, params.Path);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
