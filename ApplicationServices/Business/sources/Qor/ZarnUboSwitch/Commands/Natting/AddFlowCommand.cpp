#include "Qor/ZarnUboSwitch/Commands/Natting/AddFlowCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

AddFlowCommand::AddFlowCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                               std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("AddFlowCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult AddFlowCommand::Execute(const Dto::Header& header, const Dto::NatFlow& flow,
                                             const std::string& userId, bool persistent, std::int16_t ttl)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.Flow = flow;
        params.UserId = userId;
        params.Persistent = persistent;
        params.TTL = ttl;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
