#include "Qor/ZarnUboSwitch/Commands/Ethernet/GetEthInfoCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetEthInfoCommand::GetEthInfoCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetEthInfoCommand", std::move(processor), std::move(factory))
{
}

GetEthInfoCommandResult GetEthInfoCommand::Execute(const Dto::Header& header, const std::vector<std::string>& ethList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.EthList = ethList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
