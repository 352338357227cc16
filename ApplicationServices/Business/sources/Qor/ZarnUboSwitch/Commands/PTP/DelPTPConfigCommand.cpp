#include "Qor/ZarnUboSwitch/Commands/PTP/DelPTPConfigCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DelPTPConfigCommand::DelPTPConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DelPTPConfigCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DelPTPConfigCommand::Execute(const Dto::Header& header, std::int8_t domain)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Domain = domain;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
