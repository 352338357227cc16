/*
 * Stores the cage temperatures, as 32-bit signed integers in the order the hardware-monitoring
 * client returns them, in the reply's Temperatures.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainCageTemperaturesCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainCageTemperaturesCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Temperatures = client.CageTemperatures(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
