/*
 * Declares the PTP command that adds interfaces to a domain. It is written out as a ClientCommand
 * over the PTP client, with a static Call.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddInterfacesCommandParams : public CommandParams
{
public:
    // Signed 8-bit, so domain numbers from -128 to 127 fit. It defaults to 0.
    std::int8_t Domain = 0;
    // Interface names, sent to the client as one list.
    std::vector<std::string> IfList;
};

class DomainAddInterfacesCommand
    : public ClientCommand<DomainAddInterfacesCommand, Interfaces::IZarnUboSwitchPTPClient,
                           DomainAddInterfacesCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainAddInterfacesCommand";
    static constexpr const char* Operation = "AddInterfaces";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
