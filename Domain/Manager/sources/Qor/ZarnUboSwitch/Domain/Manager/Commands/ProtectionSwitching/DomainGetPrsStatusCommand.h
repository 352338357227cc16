#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsState.h"

#include <map>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetPrsStatusCommandParams : public CommandParams
{
public:
    std::vector<std::string> PrsList;
};

class DomainGetPrsStatusCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::map<std::string, Dto::PrsState> PrsStates;
};

class DomainGetPrsStatusCommand
    : public ClientCommand<DomainGetPrsStatusCommand, Interfaces::IZarnUboSwitchProtectionSwitchingClient,
                           DomainGetPrsStatusCommandParams, DomainGetPrsStatusCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetPrsStatusCommand";
    static constexpr const char* Operation = "GetPrsStatus";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
