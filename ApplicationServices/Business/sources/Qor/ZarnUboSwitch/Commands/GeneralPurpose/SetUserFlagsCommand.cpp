#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/SetUserFlagsCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetUserFlagsCommand::SetUserFlagsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SetUserFlagsCommand", std::move(processor), std::move(factory))
{
}

std::int64_t SetUserFlagsCommand::CommandTimeout() const
{
    return 90000;
}

DefaultCommandResult SetUserFlagsCommand::Execute(const Dto::Header& header, std::int64_t flags)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Flags = flags;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
