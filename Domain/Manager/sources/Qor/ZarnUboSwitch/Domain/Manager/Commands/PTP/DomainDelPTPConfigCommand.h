/*
 * Declares the PTP command that removes one domain's configuration.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDelPTPConfigCommandParams : public CommandParams
{
public:
    // std::int8_t holds values from -128 to 127. It is 0 when unset.
    std::int8_t Domain = 0;
    QOR_COMMAND_FIELDS(Header, Domain)
};

QOR_DOMAIN_COMMAND(PTP, DelPTPConfig, DomainDelPTPConfigCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
