#include "Qor/ZarnUboSwitch/Commands/HwMonitoring/PicVersionCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

PicVersionCommand::PicVersionCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("PicVersionCommand", std::move(processor), std::move(factory))
{
}

PicVersionCommandResult PicVersionCommand::Execute(const Dto::Header& header)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) { params.Header = header; });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
