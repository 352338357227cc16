/*
 * Declares the PSU-voltage request, which holds only the common Header, and a reply whose single
 * Dto::Voltages field, PsuVoltages, is filled from the hardware-monitoring client's PSUVoltage.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainPSUVoltageCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainPSUVoltageCommandReply, Dto::Voltages, PsuVoltages);
QOR_DOMAIN_COMMAND(HwMonitoring, PSUVoltage, DomainPSUVoltageCommandParams, &DomainPSUVoltageCommandReply::PsuVoltages);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
