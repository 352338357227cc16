#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainSetLldpConfigCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetLldpConfigCommand
    : public ForwardCommand<SetLldpConfigCommand, Domain::Manager::Commands::DomainSetLldpConfigCommand,
                            DefaultCommandResult>
{
public:
    using ForwardCommand::ForwardCommand;

    // Its logger has always had this name.
    static constexpr const char* Name = "SetLldpInfoCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
