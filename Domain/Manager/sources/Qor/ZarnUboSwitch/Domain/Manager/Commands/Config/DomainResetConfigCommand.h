#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainResetConfigCommandParams : public CommandParams
{
};

class DomainResetConfigCommand
    : public ClientCommand<DomainResetConfigCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainResetConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainResetConfigCommand";
    static constexpr const char* Operation = "ResetConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
