/*
 * Implements by hand the command whose Execute gives Run a lambda that sets only the header in the
 * command parameters.
 */
#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/DumpCurrentConfigToLogCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

// Passes the command name to BusinessCommand and moves both pointers on, so no extra reference
// counts are taken.
DumpCurrentConfigToLogCommand::DumpCurrentConfigToLogCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DumpCurrentConfigToLogCommand", std::move(processor), std::move(factory))
{
}

// Returns whatever Run yields, with no post-processing of the result here.
DefaultCommandResult DumpCurrentConfigToLogCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
