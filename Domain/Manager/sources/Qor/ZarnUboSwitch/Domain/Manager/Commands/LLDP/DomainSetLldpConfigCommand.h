/*
 * Holds a complete LLDP configuration for the set request and registers it on the LLDP client with
 * no reply field.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLLDPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetLldpConfigCommandParams : public CommandParams
{
public:
    Dto::LldpConfig Config;
    QOR_COMMAND_FIELDS(Header, Config)
};

QOR_DOMAIN_COMMAND(LLDP, SetLldpConfig, DomainSetLldpConfigCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
