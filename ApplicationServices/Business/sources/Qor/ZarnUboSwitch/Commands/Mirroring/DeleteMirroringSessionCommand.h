/*
 * Declares DeleteMirroringSessionCommand, a BusinessCommand that targets one mirroring session by
 * name rather than all of them.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Mirroring/DomainDeleteMirroringSessionCommand.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteMirroringSessionCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteMirroringSessionCommand, DefaultCommandResult>
{
public:
    DeleteMirroringSessionCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                                  std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // name is copied into params.Name as is. The shown Execute does no checking, so an empty
    // string also passes through.
    DefaultCommandResult Execute(const Dto::Header& header, const std::string& name);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
