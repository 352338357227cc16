/*
 * Defines GetAllMirroringSessionsCommand by hand. Execute only sets the header and returns the
 * GetAllMirroringSessionsCommandResult that Run produces.
 */
#include "Qor/ZarnUboSwitch/Commands/Mirroring/GetAllMirroringSessionsCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// The name string passed to BusinessCommand matches the class name, and both shared pointers are
// moved rather than copied.
GetAllMirroringSessionsCommand::GetAllMirroringSessionsCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetAllMirroringSessionsCommand", std::move(processor), std::move(factory))
{
}

GetAllMirroringSessionsCommandResult GetAllMirroringSessionsCommand::Execute(const Dto::Header& header)
{
    // header is captured by reference, so it has to stay valid until Run has called the lambda.
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
