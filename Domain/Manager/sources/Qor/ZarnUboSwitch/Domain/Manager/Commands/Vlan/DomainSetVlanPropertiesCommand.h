#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetVlanPropertiesCommandParams : public CommandParams
{
public:
    std::int16_t VlanId = 0;
    Dto::VlanProp Prop;
};

class DomainSetVlanPropertiesCommand
    : public ClientCommand<DomainSetVlanPropertiesCommand, Interfaces::IZarnUboSwitchVlanClient,
                           DomainSetVlanPropertiesCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetVlanPropertiesCommand";
    static constexpr const char* Operation = "SetVlanProperties";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
