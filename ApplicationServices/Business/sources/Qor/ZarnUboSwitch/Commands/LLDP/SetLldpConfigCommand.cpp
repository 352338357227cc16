#include "Qor/ZarnUboSwitch/Commands/LLDP/SetLldpConfigCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetLldpConfigCommand::SetLldpConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                           std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SetLldpInfoCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult SetLldpConfigCommand::Execute(const Dto::Header& header, const Dto::LldpConfig& config)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Config = config;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
