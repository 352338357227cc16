/*
 * Declares the protection-switching parameter query. Its reply class is written out by hand and
 * holds a map from string key to PrsParam.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetPrsParamCommandParams : public CommandParams
{
public:
    std::vector<std::string> PrsList;
    QOR_COMMAND_FIELDS(Header, PrsList)
};

// Inherits CommandReply's constructors and adds only the result map.
class DomainGetPrsParamCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    // A std::map, so entries are ordered by key and each key appears at most once.
    std::map<std::string, Dto::PrsParam> PrsParams;
};

QOR_DOMAIN_COMMAND(ProtectionSwitching, GetPrsParam, DomainGetPrsParamCommandParams,
                   &DomainGetPrsParamCommandReply::PrsParams);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
