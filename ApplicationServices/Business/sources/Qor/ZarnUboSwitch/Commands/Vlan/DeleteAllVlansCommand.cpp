#include "Qor/ZarnUboSwitch/Commands/Vlan/DeleteAllVlansCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DeleteAllVlansCommand::DeleteAllVlansCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                             std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteAllVlansCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteAllVlansCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
