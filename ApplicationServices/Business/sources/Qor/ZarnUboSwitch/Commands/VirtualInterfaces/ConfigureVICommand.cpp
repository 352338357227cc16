#include "Qor/ZarnUboSwitch/Commands/VirtualInterfaces/ConfigureVICommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

ConfigureVICommand::ConfigureVICommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("ConfigureVICommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult ConfigureVICommand::Execute(const Dto::Header& header, const std::string& ifName,
                                                 const Dto::IfIpConfig& ipConfig, std::int16_t vid)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.InterfaceName = ifName;
        params.IpConfig = ipConfig;
        params.Vid = vid;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
