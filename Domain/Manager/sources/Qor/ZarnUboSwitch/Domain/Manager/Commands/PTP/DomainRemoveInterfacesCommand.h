#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainRemoveInterfacesCommandParams : public CommandParams
{
public:
    std::int8_t Domain = 0;
    std::vector<std::string> IfList;
};

class DomainRemoveInterfacesCommand
    : public ClientCommand<DomainRemoveInterfacesCommand, Interfaces::IZarnUboSwitchPTPClient,
                           DomainRemoveInterfacesCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainRemoveInterfacesCommand";
    static constexpr const char* Operation = "RemoveInterfaces";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
