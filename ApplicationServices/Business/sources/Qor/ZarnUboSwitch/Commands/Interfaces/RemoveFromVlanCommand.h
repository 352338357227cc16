/*
 * Declares the counterpart of AddToVlanCommand, backed by DomainRemoveFromVlanCommand, with the
 * same header, ifList and vid arguments and a DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainRemoveFromVlanCommand.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class RemoveFromVlanCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainRemoveFromVlanCommand, DefaultCommandResult>
{
public:
    RemoveFromVlanCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                          std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // As in AddToVlanCommand, vid is std::int16_t, so it holds only values from -32768 to 32767.
    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& ifList, std::int16_t vid);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
