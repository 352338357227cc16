#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetPTPConfigCommandParams : public CommandParams
{
public:
    Dto::PTPConfig Config;
};

class DomainSetPTPConfigCommand
    : public ClientCommand<DomainSetPTPConfigCommand, Interfaces::IZarnUboSwitchPTPClient,
                           DomainSetPTPConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetPTPConfigCommand";
    static constexpr const char* Operation = "SetPTPConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
