#include "Qor/ZarnUboSwitch/Commands/Natting/GetNattingInfosCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetNattingInfosCommand::GetNattingInfosCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                               std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetNattingInfosCommand", std::move(processor), std::move(factory))
{
}

GetNattingInfosCommandResult GetNattingInfosCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
