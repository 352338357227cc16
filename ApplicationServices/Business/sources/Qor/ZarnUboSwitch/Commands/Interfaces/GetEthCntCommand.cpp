#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetEthCntCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetEthCntCommand::GetEthCntCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                   std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetEthCntCommand", std::move(processor), std::move(factory))
{
}

GetEthCntCommandResult GetEthCntCommand::Execute(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.IfList = ifList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
