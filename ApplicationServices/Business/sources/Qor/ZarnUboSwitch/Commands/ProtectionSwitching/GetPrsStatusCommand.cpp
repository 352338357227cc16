#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/GetPrsStatusCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetPrsStatusCommand::GetPrsStatusCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetPrsStatusCommand", std::move(processor), std::move(factory))
{
}

GetPrsStatusCommandResult GetPrsStatusCommand::Execute(const Dto::Header& header,
                                                       const std::vector<std::string>& prsList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.PrsList = prsList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
