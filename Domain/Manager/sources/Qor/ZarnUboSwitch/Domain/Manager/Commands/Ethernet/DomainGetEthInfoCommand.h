#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthInfo.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetEthInfoCommandParams : public CommandParams
{
public:
    std::vector<std::string> EthList;
};

class DomainGetEthInfoCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<Dto::EthInfo> EthInfos;
};

class DomainGetEthInfoCommand
    : public ClientCommand<DomainGetEthInfoCommand, Interfaces::IZarnUboSwitchEthernetClient,
                           DomainGetEthInfoCommandParams, DomainGetEthInfoCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetEthInfoCommand";
    static constexpr const char* Operation = "GetEthInfo";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
