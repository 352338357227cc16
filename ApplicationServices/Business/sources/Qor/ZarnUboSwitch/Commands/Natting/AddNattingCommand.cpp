#include "Qor/ZarnUboSwitch/Commands/Natting/AddNattingCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

AddNattingCommand::AddNattingCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("AddNattingCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult AddNattingCommand::Execute(const Dto::Header& header, const Dto::Nat& nat)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Nat = nat;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
