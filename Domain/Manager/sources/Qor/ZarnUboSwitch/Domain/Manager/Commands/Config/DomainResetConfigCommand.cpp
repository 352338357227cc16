/*
 * Calls the client's Reset with only the header; the command's log lines still name ResetConfig.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainResetConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainResetConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.Reset(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
