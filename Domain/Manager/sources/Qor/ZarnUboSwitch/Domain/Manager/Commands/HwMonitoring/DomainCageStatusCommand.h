/*
 * Declares the cage-status request, which holds only the common Header, and a reply whose Cages
 * vector of Dto::CageInfo is filled from the hardware-monitoring client's CageStatus.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainCageStatusCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainCageStatusCommandReply, std::vector<Dto::CageInfo>, Cages);
QOR_DOMAIN_COMMAND(HwMonitoring, CageStatus, DomainCageStatusCommandParams, &DomainCageStatusCommandReply::Cages);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
