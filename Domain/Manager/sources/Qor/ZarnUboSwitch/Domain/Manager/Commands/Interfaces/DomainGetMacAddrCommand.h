#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetMacAddrCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
};

class DomainGetMacAddrCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::map<std::string, std::string> MacAddrs;
};

class DomainGetMacAddrCommand
    : public ClientCommand<DomainGetMacAddrCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainGetMacAddrCommandParams, DomainGetMacAddrCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetMacAddrCommand";
    static constexpr const char* Operation = "GetMacAddr";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
