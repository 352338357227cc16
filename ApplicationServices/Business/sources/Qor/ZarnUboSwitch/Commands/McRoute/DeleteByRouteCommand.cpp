#include "Qor/ZarnUboSwitch/Commands/McRoute/DeleteByRouteCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DeleteByRouteCommand::DeleteByRouteCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                           std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteByRouteCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteByRouteCommand::Execute(const Dto::Header& header, const std::vector<Dto::McRoute>& routes,
                                                   const std::string& userId)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.RouteList = routes;
        params.UserId = userId;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
