#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/BoardUpdaterCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

BoardUpdaterCommand::BoardUpdaterCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("InstallFirmwareCommand", std::move(processor), std::move(factory))
{
}

std::int64_t BoardUpdaterCommand::CommandTimeout() const
{
    return 90000;
}

DefaultCommandResult BoardUpdaterCommand::Execute(const Dto::Header& header, const std::string& updateFilePath)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.UpdateFilePath = updateFilePath;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
