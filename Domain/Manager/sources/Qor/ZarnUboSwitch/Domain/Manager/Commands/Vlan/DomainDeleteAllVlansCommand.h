#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteAllVlansCommandParams : public CommandParams
{
};

class DomainDeleteAllVlansCommand
    : public ClientCommand<DomainDeleteAllVlansCommand, Interfaces::IZarnUboSwitchVlanClient,
                           DomainDeleteAllVlansCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteAllVlansCommand";
    static constexpr const char* Operation = "DeleteAllVlans";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
