#include "Qor/ZarnUboSwitch/Commands/McRoute/DeleteAllRoutesCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DeleteAllRoutesCommand::DeleteAllRoutesCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                               std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteAllRoutesCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteAllRoutesCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
