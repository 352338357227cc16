/*
 * Declares AddRouteCommand, a BusinessCommand bound to the domain add-route command. Its Execute
 * takes a header, a McRoute DTO, a user id, a persistence flag and a ttl.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainAddRouteCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRoute.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class AddRouteCommand : public BusinessCommand<Domain::Manager::Commands::DomainAddRouteCommand, DefaultCommandResult>
{
public:
    // Both dependencies arrive as shared_ptr by value, so the command shares their ownership.
    AddRouteCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                    std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // ttl is signed 16-bit, so its range is -32768 to 32767.
    DefaultCommandResult Execute(const Dto::Header& header, const Dto::McRoute& route, const std::string& userId,
                                 bool persistent, std::int16_t ttl);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
