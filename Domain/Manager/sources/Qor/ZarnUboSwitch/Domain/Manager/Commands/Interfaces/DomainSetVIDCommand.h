/*
 * Declares by hand a set-VID command on the interfaces client, shaped like the remove-from-VLAN
 * command. Its params carry interface names and a VLAN id, and the class provides Name, Operation
 * and a static Call.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetVIDCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    std::int16_t Vid = 0;
};

class DomainSetVIDCommand
    : public ClientCommand<DomainSetVIDCommand, Interfaces::IZarnUboSwitchInterfacesClient, DomainSetVIDCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetVIDCommand";
    static constexpr const char* Operation = "SetVID";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
