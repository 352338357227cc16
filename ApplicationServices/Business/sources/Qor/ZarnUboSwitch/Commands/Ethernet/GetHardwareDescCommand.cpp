#include "Qor/ZarnUboSwitch/Commands/Ethernet/GetHardwareDescCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetHardwareDescCommand::GetHardwareDescCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                               std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetHardwareDescCommand", std::move(processor), std::move(factory))
{
}

GetHardwareDescCommandResult GetHardwareDescCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
