#include "Qor/ZarnUboSwitch/Commands/Management/SetIpAddressCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetIpAddressCommand::SetIpAddressCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor)
    : BusinessCommand("SetIpAddressCommand", std::move(processor))
{
}

DefaultCommandResult SetIpAddressCommand::Execute(const Dto::IPAddress& address)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.IpAddress = address; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
