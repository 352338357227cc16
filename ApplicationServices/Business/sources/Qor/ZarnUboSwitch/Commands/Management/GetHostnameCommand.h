#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Commands/Management/LocalForwardCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetHostnameCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetHostname);

class GetHostnameCommand
    : public LocalForwardCommand<GetHostnameCommand, Domain::Manager::Commands::DomainGetHostnameCommand,
                                 GetHostnameCommandResult>
{
public:
    using LocalForwardCommand::LocalForwardCommand;

    static constexpr const char* Name = "GetHostnameCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
