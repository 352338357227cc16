#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/SystemTemperatures.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSystemTemperaturesCommandParams : public CommandParams
{
};

class DomainSystemTemperaturesCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    Dto::SystemTemperatures Temperatures;
};

class DomainSystemTemperaturesCommand
    : public ClientCommand<DomainSystemTemperaturesCommand, Interfaces::IZarnUboSwitchHwMonitoringClient,
                           DomainSystemTemperaturesCommandParams, DomainSystemTemperaturesCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSystemTemperaturesCommand";
    static constexpr const char* Operation = "SystemTemperatures";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
