#include "Qor/ZarnUboSwitch/Commands/McRoute/AddRouteCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

AddRouteCommand::AddRouteCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                 std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("AddRouteCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult AddRouteCommand::Execute(const Dto::Header& header, const Dto::McRoute& route,
                                              const std::string& userId, bool persistent, std::int16_t ttl)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Route = route;
        params.UserId = userId;
        params.Persistent = persistent;
        params.TTL = ttl;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
