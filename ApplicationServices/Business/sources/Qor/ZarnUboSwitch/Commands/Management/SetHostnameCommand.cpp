#include "Qor/ZarnUboSwitch/Commands/Management/SetHostnameCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetHostnameCommand::SetHostnameCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor)
    : BusinessCommand("SetHostnameCommand", std::move(processor))
{
}

DefaultCommandResult SetHostnameCommand::Execute(const std::string& hostname)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Hostname = hostname; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
