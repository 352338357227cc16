#include "Qor/ZarnUboSwitch/Commands/PTP/AddInterfacesCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

AddInterfacesCommand::AddInterfacesCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                           std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("AddInterfacesCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult AddInterfacesCommand::Execute(const Dto::Header& header, std::int8_t domain,
                                                   const std::vector<std::string>& ifList)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Domain = domain;
        params.IfList = ifList;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
