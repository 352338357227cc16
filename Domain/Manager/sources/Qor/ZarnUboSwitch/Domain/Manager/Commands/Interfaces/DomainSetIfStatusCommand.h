#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfStatus.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetIfStatusCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    Dto::IfStatus Status{};
};

class DomainSetIfStatusCommand
    : public ClientCommand<DomainSetIfStatusCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainSetIfStatusCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetIfStatusCommand";
    static constexpr const char* Operation = "SetIfStatus";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
