#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteNattingByFlowCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DeleteNattingByFlowCommand::DeleteNattingByFlowCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteNattingByFlowCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteNattingByFlowCommand::Execute(const Dto::Header& header,
                                                         const std::vector<Dto::NatFlow>& flows,
                                                         const std::string& userId)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.FlowList = flows;
        params.UserId = userId;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
