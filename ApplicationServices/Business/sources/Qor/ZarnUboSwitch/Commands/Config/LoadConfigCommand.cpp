#include "Qor/ZarnUboSwitch/Commands/Config/LoadConfigCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

LoadConfigCommand::LoadConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("LoadConfigCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult LoadConfigCommand::Execute(const Dto::Header& header, const Dto::ConfigFile& file)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.File = file;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
