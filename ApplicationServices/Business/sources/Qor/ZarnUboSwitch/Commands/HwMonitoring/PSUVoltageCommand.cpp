#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/PSUVoltageCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

PSUVoltageCommand::PSUVoltageCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("PSUVoltageCommand", std::move(processor), std::move(factory))
{
}

PSUVoltageCommandResult PSUVoltageCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
