#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetIfDescriptionCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetIfDescriptionCommand::SetIfDescriptionCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SetIfDescriptionCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult SetIfDescriptionCommand::Execute(const Dto::Header& header, const std::string& ifName,
                                                      const std::string& description)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.IfName = ifName;
        params.Description = description;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
