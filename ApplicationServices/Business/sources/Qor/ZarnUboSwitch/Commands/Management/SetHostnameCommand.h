#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Commands/Management/LocalForwardCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetHostnameCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetHostnameCommand
    : public LocalForwardCommand<SetHostnameCommand, Domain::Manager::Commands::DomainSetHostnameCommand,
                                 DefaultCommandResult>
{
public:
    using LocalForwardCommand::LocalForwardCommand;

    static constexpr const char* Name = "SetHostnameCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
