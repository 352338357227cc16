#include "Qor/ZarnUboSwitch/Commands/ProtectionSwitching/SetPrsParamCommand.h"

#include <utility>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

SetPrsParamCommand::SetPrsParamCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory)
    : BusinessCommand("SetPrsParamCommand", std::move(processor), std::move(factory))
{
}

DefaultCommandResult SetPrsParamCommand::Execute(const Dto::Header& header, const std::vector<std::string>& prsList,
                                                 const Dto::PrsParam& param)
{
    return Run(QOR_BUSINESS_COMMAND_LOG_SITE, [&](ParamsType& params) {
        params.Header = header;
        params.PrsList = prsList;
        params.Param = param;
    });
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
