/*
 * Assigns the vector of config files that ListConfigFile returns for the header and config type to
 * the reply's Files.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainListConfigFileCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainListConfigFileCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Files = client.ListConfigFile(params.Header, params.Type);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
