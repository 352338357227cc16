/*
 * Declares the system-temperature request, which holds only the common Header, and a reply with
 * one Dto::SystemTemperatures field, Temperatures. Unlike the cage reply with the same field name,
 * it holds a single structure, not a vector.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSystemTemperaturesCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainSystemTemperaturesCommandReply, Dto::SystemTemperatures, Temperatures);
QOR_DOMAIN_COMMAND(HwMonitoring, SystemTemperatures, DomainSystemTemperaturesCommandParams,
                   &DomainSystemTemperaturesCommandReply::Temperatures);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
