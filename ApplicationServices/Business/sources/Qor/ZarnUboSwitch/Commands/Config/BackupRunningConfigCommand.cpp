#include "Qor/ZarnUboSwitch/Commands/Config/BackupRunningConfigCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

BackupRunningConfigCommand::BackupRunningConfigCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("BackupRunningConfigCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult BackupRunningConfigCommand::Execute(const Dto::Header& header, const Dto::ConfigFile& file)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.File = file;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
