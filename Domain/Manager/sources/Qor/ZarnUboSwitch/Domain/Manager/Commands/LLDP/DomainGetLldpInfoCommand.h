#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpInfo.h"

#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetLldpInfoCommandParams : public CommandParams
{
};

class DomainGetLldpInfoCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<Dto::LldpInfo> LldpInfos;
};

class DomainGetLldpInfoCommand
    : public ClientCommand<DomainGetLldpInfoCommand, Interfaces::IZarnUboSwitchLLDPClient,
                           DomainGetLldpInfoCommandParams, DomainGetLldpInfoCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetLldpInfoCommand";
    static constexpr const char* Operation = "GetLldpInfo";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
