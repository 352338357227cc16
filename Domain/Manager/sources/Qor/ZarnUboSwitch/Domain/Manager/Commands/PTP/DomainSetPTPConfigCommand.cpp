/*
 * Sends one PTP configuration, together with the header, to the client's SetPTPConfig. No reply
 * data is set.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainSetPTPConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSetPTPConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SetPTPConfig(params.Header, params.Config);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
