#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetLldpConfigCommandParams : public CommandParams
{
};

class DomainGetLldpConfigCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    Dto::LldpConfig Config;
};

class DomainGetLldpConfigCommand
    : public ClientCommand<DomainGetLldpConfigCommand, Interfaces::IZarnUboSwitchLLDPClient,
                           DomainGetLldpConfigCommandParams, DomainGetLldpConfigCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetLldpConfigCommand";
    static constexpr const char* Operation = "GetLldpConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
