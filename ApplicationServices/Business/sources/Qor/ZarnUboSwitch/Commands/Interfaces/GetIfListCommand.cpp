#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetIfListCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetIfListCommand::GetIfListCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                   std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetIfListCommand", std::move(processor), std::move(factory))
{
}

GetIfListCommandResult GetIfListCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
