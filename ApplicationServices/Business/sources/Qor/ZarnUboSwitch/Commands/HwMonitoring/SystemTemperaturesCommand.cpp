#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/SystemTemperaturesCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SystemTemperaturesCommand::SystemTemperaturesCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SystemTemperaturesCommand", std::move(processor), std::move(factory))
{
}

SystemTemperaturesCommandResult SystemTemperaturesCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
