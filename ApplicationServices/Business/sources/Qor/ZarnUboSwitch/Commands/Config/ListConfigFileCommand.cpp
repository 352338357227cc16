#include "Qor/ZarnUboSwitch/Commands/Config/ListConfigFileCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

ListConfigFileCommand::ListConfigFileCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                             std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("ListConfigFileCommand", std::move(processor), std::move(factory))
{
}

ListConfigFileCommandResult ListConfigFileCommand::Execute(const Dto::Header& header, const Dto::ConfigType& type)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Type = type;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
