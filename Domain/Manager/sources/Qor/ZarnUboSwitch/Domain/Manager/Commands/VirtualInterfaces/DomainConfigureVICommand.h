#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainConfigureVICommandParams : public CommandParams
{
public:
    std::string InterfaceName;
    Dto::IfIpConfig IpConfig;
    std::int16_t Vid = 0;
};

class DomainConfigureVICommand
    : public ClientCommand<DomainConfigureVICommand, Interfaces::IZarnUboSwitchVirtualInterfacesClient,
                           DomainConfigureVICommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainConfigureVICommand";
    static constexpr const char* Operation = "ConfigureVI";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
