/*
 * Declares the board-information request, which holds only the common Header, and a reply carrying
 * a single Dto::HwInfo in Board, filled by the hardware-monitoring client's BoardInfo.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainBoardInfoCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainBoardInfoCommandReply, Dto::HwInfo, Board);
QOR_DOMAIN_COMMAND(HwMonitoring, BoardInfo, DomainBoardInfoCommandParams, &DomainBoardInfoCommandReply::Board);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
