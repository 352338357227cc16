#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainCageTemperaturesCommandParams : public CommandParams
{
};

class DomainCageTemperaturesCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<std::int32_t> Temperatures;
};

class DomainCageTemperaturesCommand
    : public ClientCommand<DomainCageTemperaturesCommand, Interfaces::IZarnUboSwitchHwMonitoringClient,
                           DomainCageTemperaturesCommandParams, DomainCageTemperaturesCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainCageTemperaturesCommand";
    static constexpr const char* Operation = "CageTemperatures";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
