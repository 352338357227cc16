#include "Qor/ZarnUboSwitch/Commands/Mirroring/AddMirroringSessionCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

AddMirroringSessionCommand::AddMirroringSessionCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("AddMirroringSessionCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult AddMirroringSessionCommand::Execute(const Dto::Header& header,
                                                         const Dto::MirroringSession& session)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Session = session;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
