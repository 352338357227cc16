#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetLldpConfigCommandParams : public CommandParams
{
public:
    Dto::LldpConfig Config;
};

class DomainSetLldpConfigCommand
    : public ClientCommand<DomainSetLldpConfigCommand, Interfaces::IZarnUboSwitchLLDPClient,
                           DomainSetLldpConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetLldpConfigCommand";
    static constexpr const char* Operation = "SetLldpConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
