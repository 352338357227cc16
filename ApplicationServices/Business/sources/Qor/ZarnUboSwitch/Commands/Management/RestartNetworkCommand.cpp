#include "Qor/ZarnUboSwitch/Commands/Management/RestartNetworkCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

RestartNetworkCommand::RestartNetworkCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor)
    : BusinessCommand("RestartNetworkCommand", std::move(processor))
{
}

DefaultCommandResult RestartNetworkCommand::Execute()
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [](ParamsType&) {});
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
