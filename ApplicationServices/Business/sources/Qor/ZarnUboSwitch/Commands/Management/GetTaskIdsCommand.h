#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetTaskIdsCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/ITaskManager.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetTaskIds);

class GetTaskIdsCommand : public ForwardCommand<GetTaskIdsCommand, Domain::Manager::Commands::DomainGetTaskIdsCommand,
                                                GetTaskIdsCommandResult, Domain::TaskManager::ITaskManager>
{
public:
    using ForwardCommand::ForwardCommand;

    static constexpr const char* Name = "GetTaskIdsCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
