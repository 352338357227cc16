#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRoute.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteByRouteCommandParams : public CommandParams
{
public:
    std::vector<Dto::McRoute> RouteList;
    std::string UserId;
};

class DomainDeleteByRouteCommand
    : public ClientCommand<DomainDeleteByRouteCommand, Interfaces::IZarnUboSwitchMcRouteClient,
                           DomainDeleteByRouteCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteByRouteCommand";
    static constexpr const char* Operation = "DeleteByRoute";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
