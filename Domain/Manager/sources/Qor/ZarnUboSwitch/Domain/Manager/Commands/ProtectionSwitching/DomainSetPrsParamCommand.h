/*
 * Declares the protection-switching command that sets parameters. One Param value goes with a
 * whole list of groups.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetPrsParamCommandParams : public CommandParams
{
public:
    std::vector<std::string> PrsList;
    // One value shared by the whole PrsList in the call.
    Dto::PrsParam Param;
    QOR_COMMAND_FIELDS(Header, PrsList, Param)
};

QOR_DOMAIN_COMMAND(ProtectionSwitching, SetPrsParam, DomainSetPrsParamCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
