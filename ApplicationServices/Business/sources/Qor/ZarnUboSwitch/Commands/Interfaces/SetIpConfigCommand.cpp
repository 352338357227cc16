#include "Qor/ZarnUboSwitch/Commands/Interfaces/SetIpConfigCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetIpConfigCommand::SetIpConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SetIpConfigCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult SetIpConfigCommand::Execute(const Dto::Header& header, const std::string& ifName,
                                                 const Dto::IfIpConfig& ipConfig)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.IfName = ifName;
        params.IfIp = ipConfig;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
