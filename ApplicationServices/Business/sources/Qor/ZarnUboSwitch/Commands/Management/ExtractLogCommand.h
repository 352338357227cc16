#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainExtractLogCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(ExtractLog);

class ExtractLogCommand : public ForwardCommand<ExtractLogCommand, Domain::Manager::Commands::DomainExtractLogCommand,
                                                ExtractLogCommandResult, Domain::TaskManager::ITaskManager>
{
public:
    using ForwardCommand::ForwardCommand;

    static constexpr const char* Name = "ExtractLogCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
