/*
 * Stores the version string returned by the hardware-monitoring client's PicVersion in the reply's
 * Version, passing only the request Header.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/HwMonitoring/DomainPicVersionCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainPicVersionCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Version = client.PicVersion(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
