/*
 * Declares the virtual-interface command that configures one interface by name, with an IP
 * configuration and a Vid.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVirtualInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainConfigureVICommandParams : public CommandParams
{
public:
    std::string InterfaceName;
    Dto::IfIpConfig IpConfig;
    // Signed 16-bit, so it holds at most 32767. It is 0 when unset.
    std::int16_t Vid = 0;
    QOR_COMMAND_FIELDS(Header, InterfaceName, IpConfig, Vid)
};

QOR_DOMAIN_COMMAND(VirtualInterfaces, ConfigureVI, DomainConfigureVICommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
