/*
 * Stores the user flags read through the general-purpose client, a 64-bit signed value, in the
 * reply's Flags.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/GeneralPurpose/DomainGetUserFlagsCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainGetUserFlagsCommand::Call(ClientType& client, const ParamsType& params, ReplyType& reply)
{
    reply.Flags = client.GetUserFlags(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
