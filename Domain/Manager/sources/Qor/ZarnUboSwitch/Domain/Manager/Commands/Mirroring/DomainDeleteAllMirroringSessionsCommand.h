#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteAllMirroringSessionsCommandParams : public CommandParams
{
};

class DomainDeleteAllMirroringSessionsCommand
    : public ClientCommand<DomainDeleteAllMirroringSessionsCommand, Interfaces::IZarnUboSwitchMirroringClient,
                           DomainDeleteAllMirroringSessionsCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteAllMirroringSessionsCommand";
    static constexpr const char* Operation = "DeleteAllMirroringSessions";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
    static std::string TraceText(const ParamsType& params);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
