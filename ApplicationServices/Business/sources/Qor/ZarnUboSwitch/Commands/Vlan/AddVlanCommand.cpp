#include "Qor/ZarnUboSwitch/Commands/Vlan/AddVlanCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

AddVlanCommand::AddVlanCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                               std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("AddVlanCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult AddVlanCommand::Execute(const Dto::Header& header, std::int16_t vlanId,
                                             const Dto::VlanProp& properties)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.VlanId = vlanId;
        params.Prop = properties;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
