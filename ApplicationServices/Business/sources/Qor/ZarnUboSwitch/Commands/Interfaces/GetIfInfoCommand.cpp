#include "Qor/ZarnUboSwitch/Commands/Interfaces/GetIfInfoCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetIfInfoCommand::GetIfInfoCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                   std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetIfInfoCommand", std::move(processor), std::move(factory))
{
}

GetIfInfoCommandResult GetIfInfoCommand::Execute(const Dto::Header& header, const std::vector<std::string>& ifList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.IfList = ifList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
