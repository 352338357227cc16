#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetMacAddrCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetMacAddrCommand::GetMacAddrCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetMacAddrCommand", std::move(processor), std::move(factory))
{
}

GetMacAddrCommandResult GetMacAddrCommand::Execute(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.IfList = ifList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
