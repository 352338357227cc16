#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainFanSpeedCommandParams : public CommandParams
{
};

class DomainFanSpeedCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<std::int32_t> Speeds;
};

class DomainFanSpeedCommand
    : public ClientCommand<DomainFanSpeedCommand, Interfaces::IZarnUboSwitchHwMonitoringClient,
                           DomainFanSpeedCommandParams, DomainFanSpeedCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainFanSpeedCommand";
    static constexpr const char* Operation = "FanSpeed";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
