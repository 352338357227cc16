#include "Qor/ZarnUboSwitch/Commands/Config/LoadFactoryDefaultCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

LoadFactoryDefaultCommand::LoadFactoryDefaultCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("LoadFactoryDefaultCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult LoadFactoryDefaultCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
