/*
 * Stores the hardware-monitoring client's power-supply voltages, one Dto::Voltages value, in the
 * reply's PsuVoltages, passing only the Header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainPSUVoltageCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainPSUVoltageCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.PsuVoltages = client.PSUVoltage(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
