/*
 * Declares SetRouteDescriptionCommand, a BusinessCommand bound to the domain set-route-description
 * command. Its Execute takes the header, a McRouteKey DTO and a description string.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainSetRouteDescriptionCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRouteKey.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class SetRouteDescriptionCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainSetRouteDescriptionCommand, DefaultCommandResult>
{
public:
    SetRouteDescriptionCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                               std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Takes a McRouteKey where AddRouteCommand takes a whole McRoute, and has no user id,
    // persistence flag or ttl.
    DefaultCommandResult Execute(const Dto::Header& header, const Dto::McRouteKey& key, const std::string& description);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
