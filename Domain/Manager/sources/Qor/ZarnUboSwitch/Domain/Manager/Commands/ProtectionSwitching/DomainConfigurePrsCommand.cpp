/*
 * Configures a protection-switching group by passing its name, then its primary interface name,
 * then its secondary interface name to the client.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainConfigurePrsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainConfigurePrsCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.ConfigurePrs(params.Header, params.PrsName, params.PrimaryIf, params.SecondaryIf);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
