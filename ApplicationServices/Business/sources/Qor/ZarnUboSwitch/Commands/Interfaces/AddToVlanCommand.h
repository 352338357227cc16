/*
 * Declares the command backed by DomainAddToVlanCommand that takes a list of interface names and a
 * VLAN id and returns DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainAddToVlanCommand.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class AddToVlanCommand : public BusinessCommand<Domain::Manager::Commands::DomainAddToVlanCommand, DefaultCommandResult>
{
public:
    AddToVlanCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // vid is std::int16_t, so a value above 32767 cannot be passed without narrowing at the call
    // site.
    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
