#include "Qor/ZarnUboSwitch/Commands/Ethernet/ConfigureEthCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

ConfigureEthCommand::ConfigureEthCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("ConfigureEthCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult ConfigureEthCommand::Execute(const Dto::Header& header, const Dto::EthConfig& config,
                                                  const std::vector<std::string>& ethList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Config = config;
        params.EthList = ethList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
