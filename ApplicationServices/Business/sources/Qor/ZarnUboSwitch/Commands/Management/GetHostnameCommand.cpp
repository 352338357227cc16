#include "Qor/ZarnUboSwitch/Commands/Management/GetHostnameCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetHostnameCommand::GetHostnameCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor)
    : BusinessCommand("GetHostnameCommand", std::move(processor))
{
}

GetHostnameCommandResult GetHostnameCommand::Execute()
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [](ParamsType&) {});
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
