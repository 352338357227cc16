#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfInfo.h"

#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetIfInfoCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
};

class DomainGetIfInfoCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::map<std::string, Dto::IfInfo> IfInfos;
};

class DomainGetIfInfoCommand
    : public ClientCommand<DomainGetIfInfoCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainGetIfInfoCommandParams, DomainGetIfInfoCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetIfInfoCommand";
    static constexpr const char* Operation = "GetIfInfo";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
