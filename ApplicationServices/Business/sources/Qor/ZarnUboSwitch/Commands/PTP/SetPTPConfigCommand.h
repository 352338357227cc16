/*
 * Declares SetPTPConfigCommand, a BusinessCommand bound to the domain set-PTP-config command,
 * which takes a header and a whole PTPConfig DTO.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainSetPTPConfigCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetPTPConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetPTPConfigCommand, DefaultCommandResult>
{
public:
    SetPTPConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Unlike DelPTPConfigCommand, it passes no separate domain number; only the header and the
    // config are sent.
    DefaultCommandResult Execute(const Dto::Header& header, const Dto::PTPConfig& config);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
