#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/ForcePrsPathCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

ForcePrsPathCommand::ForcePrsPathCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("ForcePrsPathCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult ForcePrsPathCommand::Execute(const Dto::Header& header, const std::vector<std::string>& prsList,
                                                  const Dto::PrsPath& path)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.PrsList = prsList;
        params.Path = path;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
