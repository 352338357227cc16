/*
 * Declares the protection-switching command that configures one group from a name and two
 * interfaces.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainConfigurePrsCommandParams : public CommandParams
{
public:
    std::string PrsName;
    std::string PrimaryIf;
    // Order matters here. Call passes PrimaryIf before SecondaryIf, so exchanging the two values
    // exchanges their roles.
    std::string SecondaryIf;
    QOR_COMMAND_FIELDS(Header, PrsName, PrimaryIf, SecondaryIf)
};

QOR_DOMAIN_COMMAND(ProtectionSwitching, ConfigurePrs, DomainConfigurePrsCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
