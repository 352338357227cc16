#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteNattingByUserIdCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DeleteNattingByUserIdCommand::DeleteNattingByUserIdCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteNattingByUserIdCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteNattingByUserIdCommand::Execute(const Dto::Header& header,
                                                           const std::vector<std::string>& userIdList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.UserIdList = userIdList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
