/*
 * Declares AddMirroringSessionCommand, a BusinessCommand bound to the domain add-mirroring-session
 * command, with an Execute that takes the header and a MirroringSession DTO.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainAddMirroringSessionCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringSession.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class AddMirroringSessionCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainAddMirroringSessionCommand, DefaultCommandResult>
{
public:
    AddMirroringSessionCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                               std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // The delete and get mirroring commands are written by hand in their sources, but this
    // command's source uses the macro.
    DefaultCommandResult Execute(const Dto::Header& header, const Dto::MirroringSession& session);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
