/*
 * Holds the interface name and its IP configuration for a set-IP-config request, registered on the
 * interfaces client with no reply field.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetIpConfigCommandParams : public CommandParams
{
public:
    std::string IfName;
    Dto::IfIpConfig IfIp;
    QOR_COMMAND_FIELDS(Header, IfName, IfIp)
};

QOR_DOMAIN_COMMAND(Interfaces, SetIpConfig, DomainSetIpConfigCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
