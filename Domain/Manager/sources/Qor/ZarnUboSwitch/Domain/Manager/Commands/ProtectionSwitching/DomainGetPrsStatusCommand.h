/*
 * Declares the protection-switching status query, with a hand-written reply holding a map from
 * string key to PrsState.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetPrsStatusCommandParams : public CommandParams
{
public:
    std::vector<std::string> PrsList;
    QOR_COMMAND_FIELDS(Header, PrsList)
};

// Reuses CommandReply's constructors and adds only the result map.
class DomainGetPrsStatusCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    // Ordered by key, and a key appears at most once.
    std::map<std::string, Dto::PrsState> PrsStates;
};

QOR_DOMAIN_COMMAND(ProtectionSwitching, GetPrsStatus, DomainGetPrsStatusCommandParams,
                   &DomainGetPrsStatusCommandReply::PrsStates);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
