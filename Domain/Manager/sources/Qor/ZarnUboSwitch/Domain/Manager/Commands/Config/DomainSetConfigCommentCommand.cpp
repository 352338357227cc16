/*
 * Passes the header and file to the client's SetConfigComment and stores nothing in the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainSetConfigCommentCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainSetConfigCommentCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.SetConfigComment(params.Header, params.File);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
