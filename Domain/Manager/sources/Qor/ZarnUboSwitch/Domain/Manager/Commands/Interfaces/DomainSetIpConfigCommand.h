#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetIpConfigCommandParams : public CommandParams
{
public:
    std::string IfName;
    Dto::IfIpConfig IfIp;
};

class DomainSetIpConfigCommand
    : public ClientCommand<DomainSetIpConfigCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainSetIpConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetIpConfigCommand";
    static constexpr const char* Operation = "SetIpConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
