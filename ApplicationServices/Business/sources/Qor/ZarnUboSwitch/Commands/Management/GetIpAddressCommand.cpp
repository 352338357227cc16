#include "Qor/ZarnUboSwitch/Commands/Management/GetIpAddressCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetIpAddressCommand::GetIpAddressCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor)
    : BusinessCommand("GetIpAddressCommand", std::move(processor))
{
}

GetIpAddressCommandResult GetIpAddressCommand::Execute()
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [](ParamsType&) {});
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
