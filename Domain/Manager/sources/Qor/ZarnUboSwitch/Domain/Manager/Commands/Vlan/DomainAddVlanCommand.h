#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddVlanCommandParams : public CommandParams
{
public:
    std::int16_t VlanId = 0;
    Dto::VlanProp Prop;
};

class DomainAddVlanCommand
    : public ClientCommand<DomainAddVlanCommand, Interfaces::IZarnUboSwitchVlanClient, DomainAddVlanCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainAddVlanCommand";
    static constexpr const char* Operation = "AddVlan";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
