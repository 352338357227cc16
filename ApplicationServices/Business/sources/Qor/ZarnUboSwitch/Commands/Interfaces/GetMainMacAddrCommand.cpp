#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetMainMacAddrCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetMainMacAddrCommand::GetMainMacAddrCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                             std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetMainMacAddrCommand", std::move(processor), std::move(factory))
{
}

GetMainMacAddrCommandResult GetMainMacAddrCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
