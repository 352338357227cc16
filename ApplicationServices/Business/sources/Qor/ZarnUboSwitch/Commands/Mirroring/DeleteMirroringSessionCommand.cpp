/*
 * Defines DeleteMirroringSessionCommand by hand. Execute fills the command's ParamsType with the
 * header and the session name, then lets Run carry out the command.
 */
#include "Qor/ZarnUboSwitch/Commands/Mirroring/DeleteMirroringSessionCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Gives BusinessCommand the name string and moves both shared pointers in rather than copying
// them.
DeleteMirroringSessionCommand::DeleteMirroringSessionCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteMirroringSessionCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteMirroringSessionCommand::Execute(const Dto::Header& header, const std::string& name)
{
    // Both header and name are captured by reference, so they have to outlive the lambda's use
    // inside Run.
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Name = name;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
