/*
 * Declares the fan-speed request, which holds only the common Header, and a reply whose Speeds
 * vector of std::int32_t is filled from the hardware-monitoring client's FanSpeed.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainFanSpeedCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainFanSpeedCommandReply, std::vector<std::int32_t>, Speeds);
QOR_DOMAIN_COMMAND(HwMonitoring, FanSpeed, DomainFanSpeedCommandParams, &DomainFanSpeedCommandReply::Speeds);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
