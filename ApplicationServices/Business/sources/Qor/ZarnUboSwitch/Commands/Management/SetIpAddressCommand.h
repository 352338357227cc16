#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Commands/Management/LocalForwardCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetIpAddressCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetIpAddressCommand
    : public LocalForwardCommand<SetIpAddressCommand, Domain::Manager::Commands::DomainSetIpAddressCommand,
                                 DefaultCommandResult>
{
public:
    using LocalForwardCommand::LocalForwardCommand;

    static constexpr const char* Name = "SetIpAddressCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
