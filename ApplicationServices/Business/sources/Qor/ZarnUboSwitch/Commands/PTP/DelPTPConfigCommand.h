/*
 * Declares DelPTPConfigCommand, a BusinessCommand bound to the domain delete-PTP-config command,
 * which takes only a header and a domain number.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainDelPTPConfigCommand.h"

#include <cstdint>
#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DelPTPConfigCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDelPTPConfigCommand, DefaultCommandResult>
{
public:
    DelPTPConfigCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                        std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // domain is std::int8_t with a range of -128 to 127, matching AddInterfacesCommand.
    DefaultCommandResult Execute(const Dto::Header& header, std::int8_t domain);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
