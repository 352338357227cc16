#include "Qor/ZarnUboSwitch/Commands/Config/CopyConfigCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

CopyConfigCommand::CopyConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("CopyConfigCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult CopyConfigCommand::Execute(const Dto::Header& header, const Dto::ConfigFile& source,
                                                const Dto::ConfigFile& destination)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Src = source;
        params.Dst = destination;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
