/*
 * Declares DeleteVlansCommand, a BusinessCommand over DomainDeleteVlansCommand with
 * DefaultCommandResult. It is built from a shared command processor and a switch client factory.
 * Execute takes a request header plus a vector of signed 16-bit VLAN ids.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainDeleteVlansCommand.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteVlansCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteVlansCommand, DefaultCommandResult>
{
public:
    DeleteVlansCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                       std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<std::int16_t>& vlanIds);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
