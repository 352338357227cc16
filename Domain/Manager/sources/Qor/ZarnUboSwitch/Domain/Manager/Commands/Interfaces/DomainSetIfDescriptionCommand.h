#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetIfDescriptionCommandParams : public CommandParams
{
public:
    std::string IfName;
    std::string Description;
};

class DomainSetIfDescriptionCommand
    : public ClientCommand<DomainSetIfDescriptionCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainSetIfDescriptionCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetIfDescriptionCommand";
    static constexpr const char* Operation = "SetIfDescription";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
