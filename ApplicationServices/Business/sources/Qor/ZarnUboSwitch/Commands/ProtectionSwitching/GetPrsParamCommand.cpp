#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/GetPrsParamCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetPrsParamCommand::GetPrsParamCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetPrsParamCommand", std::move(processor), std::move(factory))
{
}

GetPrsParamCommandResult GetPrsParamCommand::Execute(const Dto::Header& header, const std::vector<std::string>& prsList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.PrsList = prsList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
