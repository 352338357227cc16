#include "Qor/ZarnUboSwitch/Commands/Natting/DeleteNattingCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DeleteNattingCommand::DeleteNattingCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                           std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteNattingCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteNattingCommand::Execute(const Dto::Header& header, const std::string& natName)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.NatName = natName;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
