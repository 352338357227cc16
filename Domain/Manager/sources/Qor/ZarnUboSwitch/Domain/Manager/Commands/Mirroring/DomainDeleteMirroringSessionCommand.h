#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteMirroringSessionCommandParams : public CommandParams
{
public:
    std::string Name;
};

class DomainDeleteMirroringSessionCommand
    : public ClientCommand<DomainDeleteMirroringSessionCommand, Interfaces::IZarnUboSwitchMirroringClient,
                           DomainDeleteMirroringSessionCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteMirroringSessionCommand";
    static constexpr const char* Operation = "DeleteMirroringSession";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
