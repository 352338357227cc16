#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/DumpCurrentConfigCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DumpCurrentConfigCommand::DumpCurrentConfigCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DumpCurrentConfigCommand", std::move(processor), std::move(factory))
{
}

DumpCurrentConfigCommandResult DumpCurrentConfigCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
