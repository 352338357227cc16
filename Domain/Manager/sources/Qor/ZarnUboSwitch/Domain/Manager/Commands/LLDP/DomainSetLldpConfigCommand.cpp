/*
 * Passes the header and the full LLDP configuration to the LLDP client; the reply is not written.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainSetLldpConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSetLldpConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SetLldpConfig(params.Header, params.Config);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
