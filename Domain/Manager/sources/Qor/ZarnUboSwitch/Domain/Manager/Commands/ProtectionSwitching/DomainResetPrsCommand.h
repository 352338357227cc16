/*
 * Declares the protection-switching reset command, which takes a list of group names.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainResetPrsCommandParams : public CommandParams
{
public:
    std::vector<std::string> PrsList;
    QOR_COMMAND_FIELDS(Header, PrsList)
};

// No reply member is given.
QOR_DOMAIN_COMMAND(ProtectionSwitching, ResetPrs, DomainResetPrsCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
