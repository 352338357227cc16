#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainCopyConfigCommandParams : public CommandParams
{
public:
    Dto::ConfigFile Src;
    Dto::ConfigFile Dst;
};

class DomainCopyConfigCommand
    : public ClientCommand<DomainCopyConfigCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainCopyConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainCopyConfigCommand";
    static constexpr const char* Operation = "CopyConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
