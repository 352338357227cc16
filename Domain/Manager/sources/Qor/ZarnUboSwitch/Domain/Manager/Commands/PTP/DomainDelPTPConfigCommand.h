#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDelPTPConfigCommandParams : public CommandParams
{
public:
    std::int8_t Domain = 0;
};

class DomainDelPTPConfigCommand
    : public ClientCommand<DomainDelPTPConfigCommand, Interfaces::IZarnUboSwitchPTPClient,
                           DomainDelPTPConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDelPTPConfigCommand";
    static constexpr const char* Operation = "DelPTPConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
