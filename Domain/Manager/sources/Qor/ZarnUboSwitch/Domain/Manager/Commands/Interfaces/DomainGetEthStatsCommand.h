/*
 * Declares the Ethernet-statistics request, which holds the common Header plus IfList, and its
 * reply, which maps each string key to a vector of Dto::EthStat.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetEthStatsCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    QOR_COMMAND_FIELDS(Header, IfList)
};

// Written out by hand because the map type's top-level comma would split a QOR_COMMAND_REPLY
// argument.
class DomainGetEthStatsCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::map<std::string, std::vector<Dto::EthStat>> EthStats;
};

QOR_DOMAIN_COMMAND(Interfaces, GetEthStats, DomainGetEthStatsCommandParams, &DomainGetEthStatsCommandReply::EthStats);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
