#include "Qor/ZarnUboSwitch/Commands/Interfaces/AddToVlanCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

AddToVlanCommand::AddToVlanCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                   std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("AddToVlanCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult AddToVlanCommand::Execute(const Dto::Header& header, const std::vector<std::string>& ifList,
                                               std::int16_t vid)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.IfList = ifList;
        params.Vid = vid;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
