/*
 * Calls the client's LoadFactoryDefault with only the header, storing nothing in the reply.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Config/DomainLoadFactoryDefaultCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

void DomainLoadFactoryDefaultCommand::Call(ClientType& client, const ParamsType& params, ReplyType&)
{
    client.LoadFactoryDefault(params.Header);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
