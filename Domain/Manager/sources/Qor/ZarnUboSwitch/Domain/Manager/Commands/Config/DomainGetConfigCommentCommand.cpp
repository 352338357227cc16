/*
 * Assigns the string that GetConfigComment returns for the header and file to the reply's Comment,
 * which a later failing Close leaves in place.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainGetConfigCommentCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetConfigCommentCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Comment = client.GetConfigComment(params.Header, params.File);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
