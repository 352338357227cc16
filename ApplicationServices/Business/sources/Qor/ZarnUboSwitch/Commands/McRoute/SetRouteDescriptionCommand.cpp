#include "Qor/ZarnUboSwitch/Commands/McRoute/SetRouteDescriptionCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetRouteDescriptionCommand::SetRouteDescriptionCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SetRouteDescriptionCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult SetRouteDescriptionCommand::Execute(const Dto::Header& header, const Dto::McRouteKey& key,
                                                         const std::string& description)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.RouteKey = key;
        params.Description = description;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
