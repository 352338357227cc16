#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteAllFlowsCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DeleteAllFlowsCommand::DeleteAllFlowsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                             std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteAllFlowsCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteAllFlowsCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
