#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/LLDP/DomainSetLldpConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetLldpConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetLldpConfigCommand, DefaultCommandResult>
{
public:
    SetLldpConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    DefaultCommandResult Execute(const Dto::Header& header, const Dto::LldpConfig& config);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
