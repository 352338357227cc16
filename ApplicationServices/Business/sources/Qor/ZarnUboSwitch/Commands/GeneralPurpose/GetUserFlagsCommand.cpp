#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/GetUserFlagsCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetUserFlagsCommand::GetUserFlagsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetUserFlagsCommand", std::move(processor), std::move(factory))
{
}

GetUserFlagsCommandResult GetUserFlagsCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
