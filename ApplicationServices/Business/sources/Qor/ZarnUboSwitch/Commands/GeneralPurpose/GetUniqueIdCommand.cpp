#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/GetUniqueIdCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetUniqueIdCommand::GetUniqueIdCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetUniqueIdCommand", std::move(processor), std::move(factory))
{
}

GetUniqueIdCommandResult GetUniqueIdCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
