#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteIfsCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
};

class DomainDeleteIfsCommand
    : public ClientCommand<DomainDeleteIfsCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainDeleteIfsCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteIfsCommand";
    static constexpr const char* Operation = "DeleteIfs";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
