#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthStat.h"

#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetEthStatsCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
};

class DomainGetEthStatsCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::map<std::string, std::vector<Dto::EthStat>> EthStats;
};

class DomainGetEthStatsCommand
    : public ClientCommand<DomainGetEthStatsCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainGetEthStatsCommandParams, DomainGetEthStatsCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetEthStatsCommand";
    static constexpr const char* Operation = "GetEthStats";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
