#include "Qor/ZarnUboSwitch/Commands/GeneralPurpose/GetVersionCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetVersionCommand::GetVersionCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetVersionCommand", std::move(processor), std::move(factory))
{
}

GetVersionCommandResult GetVersionCommand::Execute(const Dto::Header& header, const Dto::ModuleVersion& module)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Mod = module;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
