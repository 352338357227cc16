#include "Qor/ZarnUboSwitch/Commands/Natting/KeepNattingAliveCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

KeepNattingAliveCommand::KeepNattingAliveCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("KeepNattingAliveCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult KeepNattingAliveCommand::Execute(const Dto::Header& header,
                                                      const std::vector<std::string>& userIdList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.UserIdList = userIdList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
