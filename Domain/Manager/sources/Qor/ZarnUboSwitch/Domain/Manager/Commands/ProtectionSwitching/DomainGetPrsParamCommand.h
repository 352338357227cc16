#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsParam.h"

#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetPrsParamCommandParams : public CommandParams
{
public:
    std::vector<std::string> PrsList;
};

class DomainGetPrsParamCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::map<std::string, Dto::PrsParam> PrsParams;
};

class DomainGetPrsParamCommand
    : public ClientCommand<DomainGetPrsParamCommand, Interfaces::IZarnUboSwitchProtectionSwitchingClient,
                           DomainGetPrsParamCommandParams, DomainGetPrsParamCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetPrsParamCommand";
    static constexpr const char* Operation = "GetPrsParam";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
