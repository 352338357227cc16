#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteVlansCommandParams : public CommandParams
{
public:
    std::vector<std::int16_t> VlanIdList;
};

class DomainDeleteVlansCommand
    : public ClientCommand<DomainDeleteVlansCommand, Interfaces::IZarnUboSwitchVlanClient,
                           DomainDeleteVlansCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteVlansCommand";
    static constexpr const char* Operation = "DeleteVlans";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
