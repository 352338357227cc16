#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteAllRoutesCommandParams : public CommandParams
{
};

class DomainDeleteAllRoutesCommand
    : public ClientCommand<DomainDeleteAllRoutesCommand, Interfaces::IZarnUboSwitchMcRouteClient,
                           DomainDeleteAllRoutesCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteAllRoutesCommand";
    static constexpr const char* Operation = "DeleteAllRoutes";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
