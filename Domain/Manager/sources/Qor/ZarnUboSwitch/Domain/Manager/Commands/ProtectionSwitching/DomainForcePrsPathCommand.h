/*
 * Declares the protection-switching command that forces a path for a list of groups.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainForcePrsPathCommandParams : public CommandParams
{
public:
    std::vector<std::string> PrsList;
    // Value-initialised by {}, so it is never left indeterminate when the caller does not set it.
    Dto::PrsPath Path{};
    QOR_COMMAND_FIELDS(Header, PrsList, Path)
};

QOR_DOMAIN_COMMAND(ProtectionSwitching, ForcePrsPath, DomainForcePrsPathCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
