#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/ConfigurePrsCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

ConfigurePrsCommand::ConfigurePrsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("ConfigurePrsCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult ConfigurePrsCommand::Execute(const Dto::Header& header, const std::string& prsName,
                                                  const std::string& primaryIf, const std::string& secondaryIf)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.PrsName = prsName;
        params.PrimaryIf = primaryIf;
        params.SecondaryIf = secondaryIf;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
