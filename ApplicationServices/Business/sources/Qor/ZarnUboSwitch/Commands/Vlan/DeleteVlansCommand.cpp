#include "Qor/ZarnUboSwitch/Commands/Vlan/DeleteVlansCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

DeleteVlansCommand::DeleteVlansCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("DeleteVlansCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult DeleteVlansCommand::Execute(const Dto::Header& header, const std::vector<std::int16_t>& vlanIds)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.VlanIdList = vlanIds;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
