#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRouteKey.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetRouteDescriptionCommandParams : public CommandParams
{
public:
    Dto::McRouteKey RouteKey;
    std::string Description;
};

class DomainSetRouteDescriptionCommand
    : public ClientCommand<DomainSetRouteDescriptionCommand, Interfaces::IZarnUboSwitchMcRouteClient,
                           DomainSetRouteDescriptionCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetRouteDescriptionCommand";
    static constexpr const char* Operation = "SetRouteDescription";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
