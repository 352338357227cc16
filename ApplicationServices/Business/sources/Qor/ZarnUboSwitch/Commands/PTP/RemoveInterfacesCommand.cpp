#include "Qor/ZarnUboSwitch/Commands/PTP/RemoveInterfacesCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

RemoveInterfacesCommand::RemoveInterfacesCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("RemoveInterfacesCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult RemoveInterfacesCommand::Execute(const Dto::Header& header, std::int8_t domain,
                                                      const std::vector<std::string>& ifList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Domain = domain;
        params.IfList = ifList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
