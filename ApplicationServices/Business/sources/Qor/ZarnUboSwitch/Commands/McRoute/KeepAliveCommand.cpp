#include "Qor/ZarnUboSwitch/Commands/McRoute/KeepAliveCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

KeepAliveCommand::KeepAliveCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                   std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("KeepAliveCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult KeepAliveCommand::Execute(const Dto::Header& header, const std::vector<std::string>& userIdList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.UserIdList = userIdList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
