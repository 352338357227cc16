/*
 * Stores the fan speeds returned by the hardware-monitoring client, as 32-bit integers, in the
 * reply's Speeds.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainFanSpeedCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainFanSpeedCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Speeds = client.FanSpeed(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
