#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRoute.h"

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddRouteCommandParams : public CommandParams
{
public:
    Dto::McRoute Route;
    std::string UserId;
    bool Persistent = false;
    std::int16_t TTL = 0;
};

class DomainAddRouteCommand
    : public ClientCommand<DomainAddRouteCommand, Interfaces::IZarnUboSwitchMcRouteClient, DomainAddRouteCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainAddRouteCommand";
    static constexpr const char* Operation = "AddRoute";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
