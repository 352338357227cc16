/*
 * Defines the SaveRunningConfig2StartUpConfig command by hand: its name, processor and factory go
 * to BusinessCommand, and Execute sets only the header.
 */
#include "Qor/ZarnUboSwitch/Commands/Config/SaveRunningConfig2StartUpConfigCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SaveRunningConfig2StartUpConfigCommand::SaveRunningConfig2StartUpConfigCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SaveRunningConfig2StartUpConfigCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult SaveRunningConfig2StartUpConfigCommand::Execute(const Dto::Header& header)
{
    // The lambda captures the header by reference, which stays valid only until Execute returns.
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
