/*
 * Passes header, interface name and description unchanged to the interfaces client; the reply
 * parameter is unnamed because this command writes nothing back.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainSetIfDescriptionCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSetIfDescriptionCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SetIfDescription(params.Header, params.IfName, params.Description);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
