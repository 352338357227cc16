/*
 * Declares DeleteAllMirroringSessionsCommand, whose constructor and single-header Execute are
 * defined by hand in the matching source file.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainDeleteAllMirroringSessionsCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteAllMirroringSessionsCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteAllMirroringSessionsCommand, DefaultCommandResult>
{
public:
    // The source moves both pointers into BusinessCommand together with the name string
    // DeleteAllMirroringSessionsCommand.
    DeleteAllMirroringSessionsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                      std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Returns the DefaultCommandResult that Run produces once the header is set.
    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
