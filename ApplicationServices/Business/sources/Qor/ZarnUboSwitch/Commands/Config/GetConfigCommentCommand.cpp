#include "Qor/ZarnUboSwitch/Commands/Config/GetConfigCommentCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

GetConfigCommentCommand::GetConfigCommentCommand(
    std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("GetConfigCommentCommand", std::move(processor), std::move(factory))
{
}

GetConfigCommentCommandResult GetConfigCommentCommand::Execute(const Dto::Header& header, const Dto::ConfigFile& file)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.File = file;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
