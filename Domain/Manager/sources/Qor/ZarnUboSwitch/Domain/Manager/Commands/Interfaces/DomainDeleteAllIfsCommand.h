#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteAllIfsCommandParams : public CommandParams
{
};

class DomainDeleteAllIfsCommand
    : public ClientCommand<DomainDeleteAllIfsCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainDeleteAllIfsCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteAllIfsCommand";
    static constexpr const char* Operation = "DeleteAllIfs";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
