#pragma once

#include "Qor/ZarnUboSwitch/Commands/BusinessCommand.h"
#include "Qor/ZarnUboSwitch/Commands/DefaultCommandResult.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/McRoute/DomainDeleteByRouteCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRoute.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
{

class DeleteByRouteCommand
    : public BusinessCommand<Domain::Manager::Commands::DomainDeleteByRouteCommand, DefaultCommandResult>
{
public:
    DeleteByRouteCommand(std::shared_ptr<Domain::Manager::ICommandProcessor> processor,
                         std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> factory);

    DefaultCommandResult Execute(const Dto::Header& header, const std::vector<Dto::McRoute>& routes,
                                 const std::string& userId);
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Commands
