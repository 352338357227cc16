#include "Qor/ZarnUboSwitch/Commands/Config/DeleteConfigCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DeleteConfigCommand::DeleteConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteConfigCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteConfigCommand::Execute(const Dto::Header& header, const Dto::ConfigFile& file)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.File = file;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
