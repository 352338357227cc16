#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthCnt.h"

#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetEthCntCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
};

class DomainGetEthCntCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::map<std::string, std::vector<Dto::EthCnt>> EthCnts;
};

class DomainGetEthCntCommand
    : public ClientCommand<DomainGetEthCntCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainGetEthCntCommandParams, DomainGetEthCntCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetEthCntCommand";
    static constexpr const char* Operation = "GetEthCnt";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
