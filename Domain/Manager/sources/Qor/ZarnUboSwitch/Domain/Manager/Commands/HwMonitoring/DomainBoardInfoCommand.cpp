/*
 * Stores the hardware-monitoring client's board information, one Dto::HwInfo, in the reply's
 * Board, passing only the request Header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainBoardInfoCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainBoardInfoCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Board = client.BoardInfo(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
