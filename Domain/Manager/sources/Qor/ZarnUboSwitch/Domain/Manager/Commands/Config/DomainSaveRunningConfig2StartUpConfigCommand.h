#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSaveRunningConfig2StartUpConfigCommandParams : public CommandParams
{
};

class DomainSaveRunningConfig2StartUpConfigCommand
    : public ClientCommand<DomainSaveRunningConfig2StartUpConfigCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainSaveRunningConfig2StartUpConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSaveRunningConfig2StartUpConfigCommand";
    static constexpr const char* Operation = "SaveRunningConfig2StartUpConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
