/*
 * Stores the hardware-monitoring client's cage list, one Dto::CageInfo per entry, in the reply's
 * Cages, passing only the request Header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainCageStatusCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainCageStatusCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Cages = client.CageStatus(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
