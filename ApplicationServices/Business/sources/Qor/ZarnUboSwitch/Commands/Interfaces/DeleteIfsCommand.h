/*
 * Declares the command backed by DomainDeleteIfsCommand that takes the names of the interfaces to
 * delete and returns DefaultCommandResult.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Interfaces/DomainDeleteIfsCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteIfsCommand : public BusinessCommand<Domain::Manager::Commands::DomainDeleteIfsCommand, DefaultCommandResult>
{
public:
    DeleteIfsCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                     std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    // ifList is taken by const reference; DeleteAllIfsCommand is the variant that takes no list at
    // all.
    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<std::string>& ifList);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
