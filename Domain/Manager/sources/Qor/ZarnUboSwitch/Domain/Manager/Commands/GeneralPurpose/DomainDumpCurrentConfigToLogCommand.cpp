/*
 * Asks the general-purpose client to write the current configuration to its log; the reply is left
 * untouched because nothing comes back.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainDumpCurrentConfigToLogCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainDumpCurrentConfigToLogCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.DumpCurrentConfigToLog(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
