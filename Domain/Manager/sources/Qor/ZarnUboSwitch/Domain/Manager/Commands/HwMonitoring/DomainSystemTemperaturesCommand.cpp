/*
 * Stores the hardware-monitoring client's system temperatures, one Dto::SystemTemperatures value,
 * in the reply's Temperatures, passing only the Header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainSystemTemperaturesCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSystemTemperaturesCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Temperatures = client.SystemTemperatures(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
