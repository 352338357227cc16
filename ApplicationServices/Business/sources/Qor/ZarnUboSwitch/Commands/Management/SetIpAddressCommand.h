#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetIpAddressCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetIpAddressCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetIpAddressCommand, DefaultCommandResult, void>
{
public:
    SetIpAddressCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor);

    DefaultCommandResult Execute(const Dto::IPAddress& address);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
