#include "Qor/ZarnUboSwitch/Commands/PTP/SetPTPConfigCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetPTPConfigCommand::SetPTPConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SetPTPConfigCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult SetPTPConfigCommand::Execute(const Dto::Header& header, const Dto::PTPConfig& config)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Config = config;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
