/*
 * Defines DeleteAllMirroringSessionsCommand by hand. The constructor names the command and hands
 * over its dependencies, and Execute copies the header into the command's ParamsType through Run.
 */
#include "Qor/ZarnUboSwitch/Commands/Mirroring/DeleteAllMirroringSessionsCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Gives BusinessCommand the name string and moves both shared pointers in rather than copying
// them.
DeleteAllMirroringSessionsCommand::DeleteAllMirroringSessionsCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteAllMirroringSessionsCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteAllMirroringSessionsCommand::Execute(const Dto::Header& header)
{
    // The lambda captures header by reference, so Run has to call it before Execute returns.
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
