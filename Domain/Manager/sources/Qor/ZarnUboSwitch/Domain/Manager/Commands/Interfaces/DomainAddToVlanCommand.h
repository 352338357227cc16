#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddToVlanCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    std::int16_t Vid = 0;
};

class DomainAddToVlanCommand
    : public ClientCommand<DomainAddToVlanCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainAddToVlanCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainAddToVlanCommand";
    static constexpr const char* Operation = "AddToVlan";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
