#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"

#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetPTPConfigCommandParams : public CommandParams
{
};

class DomainGetPTPConfigCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<Dto::PTPConfig> PTPConfigs;
};

class DomainGetPTPConfigCommand
    : public ClientCommand<DomainGetPTPConfigCommand, Interfaces::IZarnUboSwitchPTPClient,
                           DomainGetPTPConfigCommandParams, DomainGetPTPConfigCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetPTPConfigCommand";
    static constexpr const char* Operation = "GetPTPConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
