/*
 * Declares DeleteAllVlansCommand, a BusinessCommand bound to the domain delete-all-VLANs command,
 * whose Execute needs only the request header.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Vlan/DomainDeleteAllVlansCommand.h"

#include <memory>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteAllVlansCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteAllVlansCommand, DefaultCommandResult>
{
public:
    DeleteAllVlansCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                          std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // Takes only the header, like DeleteAllFlowsCommand and DeleteAllRoutesCommand; no vlanId is
    // passed.
    DefaultCommandResult Execute(const Dto::Header& header);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
