#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringSession.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddMirroringSessionCommandParams : public CommandParams
{
public:
    Dto::MirroringSession Session;
};

class DomainAddMirroringSessionCommand
    : public ClientCommand<DomainAddMirroringSessionCommand, Interfaces::IZarnUboSwitchMirroringClient,
                           DomainAddMirroringSessionCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainAddMirroringSessionCommand";
    static constexpr const char* Operation = "AddMirroringSession";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
    static std::string TraceText(const ParamsType& params);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
