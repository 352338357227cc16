/*
 * Declares the cage-temperature request, which holds only the common Header, and a reply whose
 * Temperatures is a vector of std::int32_t kept in the order that the hardware-monitoring client's
 * CageTemperatures returns.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainCageTemperaturesCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainCageTemperaturesCommandReply, std::vector<std::int32_t>, Temperatures);
QOR_DOMAIN_COMMAND(HwMonitoring, CageTemperatures, DomainCageTemperaturesCommandParams,
                   &DomainCageTemperaturesCommandReply::Temperatures);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
