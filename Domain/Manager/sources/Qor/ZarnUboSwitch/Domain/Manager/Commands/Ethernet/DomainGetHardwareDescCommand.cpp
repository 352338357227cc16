/*
 * Fills the reply's HwDescs from the Ethernet client's GetHardwareDesc, passing only the request
 * Header since the request carries nothing else.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Ethernet/DomainGetHardwareDescCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetHardwareDescCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.HwDescs = client.GetHardwareDesc(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
