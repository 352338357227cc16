#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/CageTemperaturesCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

CageTemperaturesCommand::CageTemperaturesCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("CageTemperaturesCommand", std::move(processor), std::move(factory))
{
}

CageTemperaturesCommandResult CageTemperaturesCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
