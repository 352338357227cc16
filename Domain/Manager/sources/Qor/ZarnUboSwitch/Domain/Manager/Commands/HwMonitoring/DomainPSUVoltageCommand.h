#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Voltages.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainPSUVoltageCommandParams : public CommandParams
{
};

class DomainPSUVoltageCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    Dto::Voltages PsuVoltages;
};

class DomainPSUVoltageCommand
    : public ClientCommand<DomainPSUVoltageCommand, Interfaces::IZarnUboSwitchHwMonitoringClient,
                           DomainPSUVoltageCommandParams, DomainPSUVoltageCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainPSUVoltageCommand";
    static constexpr const char* Operation = "PSUVoltage";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
