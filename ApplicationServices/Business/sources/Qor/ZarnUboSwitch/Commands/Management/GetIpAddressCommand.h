#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/CommandResult.h"
#include "Qor/ZarnUboSwitch/Commands/Management/LocalForwardCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetIpAddressCommand.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

QOR_BUSINESS_RESULT(GetIpAddress);

class GetIpAddressCommand
    : public LocalForwardCommand<GetIpAddressCommand, Domain::Manager::Commands::DomainGetIpAddressCommand,
                                 GetIpAddressCommandResult>
{
public:
    using LocalForwardCommand::LocalForwardCommand;

    static constexpr const char* Name = "GetIpAddressCommand";
    QOR_BUSINESS_COMMAND_LOG_SITE_DECLARATION;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
