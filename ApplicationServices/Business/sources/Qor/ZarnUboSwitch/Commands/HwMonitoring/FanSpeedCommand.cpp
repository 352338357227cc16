#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/FanSpeedCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

FanSpeedCommand::FanSpeedCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                 std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("FanSpeedCommand", std::move(processor), std::move(factory))
{
}

FanSpeedCommandResult FanSpeedCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
