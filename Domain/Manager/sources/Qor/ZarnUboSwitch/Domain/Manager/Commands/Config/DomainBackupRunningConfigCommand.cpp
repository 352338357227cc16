/*
 * Passes the parameters' header and file to the client's BackupRunningConfig; the plain reply
 * receives only the outcome ClientCommand writes.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainBackupRunningConfigCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainBackupRunningConfigCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.BackupRunningConfig(params.Header, params.File);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
