#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetIfStatusCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetIfStatusCommand::SetIfStatusCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SetIfStatusCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult SetIfStatusCommand::Execute(const Dto::Header& header, const std::vector<std::string>& ifList,
                                                 const Dto::IfStatus& status)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.IfList = ifList;
        params.Status = status;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
