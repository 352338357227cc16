/*
 * Declares AddInterfacesCommand, a BusinessCommand bound to the domain add-interfaces command,
 * which takes a header, a domain number and a vector of strings.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/PTP/DomainAddInterfacesCommand.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class AddInterfacesCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainAddInterfacesCommand, DefaultCommandResult>
{
public:
    AddInterfacesCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // domain is a signed 8-bit value with a range of -128 to 127, so larger numbers narrow before
    // they reach this call.
    DefaultCommandResult Execute(const Dto::Header& header, std::int8_t domain, const std::vector<std::string>& ifList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
