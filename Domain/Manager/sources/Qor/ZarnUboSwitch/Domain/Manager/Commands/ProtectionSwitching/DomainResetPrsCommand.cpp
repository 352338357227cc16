/*
 * Resets the listed protection-switching groups by passing the header and PrsList to the client.
 * No reply is filled.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainResetPrsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainResetPrsCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.ResetPrs(params.Header, params.PrsList);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
