#include "Qor/ZarnUboSwitch/Commands/Vlan/SetVlanPropertiesCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetVlanPropertiesCommand::SetVlanPropertiesCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SetVlanPropertiesCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult SetVlanPropertiesCommand::Execute(const Dto::Header& header, std::int16_t vlanId,
                                                       const Dto::VlanProp& properties)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.VlanId = vlanId;
        params.Prop = properties;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
