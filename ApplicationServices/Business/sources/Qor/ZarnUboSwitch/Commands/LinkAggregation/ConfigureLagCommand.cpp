#include "Qor/ZarnUboSwitch/Commands/LinkAggregation/ConfigureLagCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

ConfigureLagCommand::ConfigureLagCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("ConfigureLagCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult ConfigureLagCommand::Execute(const Dto::Header& header, const std::string& lagName,
                                                  const std::vector<std::string>& ethList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.lagName = lagName;
        params.EthList = ethList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
