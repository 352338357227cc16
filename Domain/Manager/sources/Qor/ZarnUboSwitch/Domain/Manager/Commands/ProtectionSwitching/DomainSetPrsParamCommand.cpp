/*
 * Forwards PrsList and one Param, together with the header, to the client's SetPrsParam in a
 * single call.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ProtectionSwitching/DomainSetPrsParamCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSetPrsParamCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SetPrsParam(params.Header, params.PrsList, params.Param);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
