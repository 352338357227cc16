#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/RebootCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

RebootCommand::RebootCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                             std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("RebootCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult RebootCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
