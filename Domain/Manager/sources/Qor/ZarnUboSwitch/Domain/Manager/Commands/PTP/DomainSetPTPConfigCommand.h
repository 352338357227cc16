/*
 * Declares the PTP command that writes one configuration.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetPTPConfigCommandParams : public CommandParams
{
public:
    // The whole configuration, passed to the client as one value.
    Dto::PTPConfig Config;
    QOR_COMMAND_FIELDS(Header, Config)
};

// No reply member.
QOR_DOMAIN_COMMAND(PTP, SetPTPConfig, DomainSetPTPConfigCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
