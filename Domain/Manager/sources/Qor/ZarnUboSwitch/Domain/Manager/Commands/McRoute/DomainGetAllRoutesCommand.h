#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRoute.h"

#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetAllRoutesCommandParams : public CommandParams
{
};

class DomainGetAllRoutesCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<Dto::McRoute> Routes;
};

class DomainGetAllRoutesCommand
    : public ClientCommand<DomainGetAllRoutesCommand, Interfaces::IZarnUboSwitchMcRouteClient,
                           DomainGetAllRoutesCommandParams, DomainGetAllRoutesCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetAllRoutesCommand";
    static constexpr const char* Operation = "GetAllRoutes";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
