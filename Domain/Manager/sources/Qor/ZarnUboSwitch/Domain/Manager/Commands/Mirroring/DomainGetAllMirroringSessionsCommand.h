#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringSession.h"

#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetAllMirroringSessionsCommandParams : public CommandParams
{
};

class DomainGetAllMirroringSessionsCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<Dto::MirroringSession> Sessions;
};

class DomainGetAllMirroringSessionsCommand
    : public ClientCommand<DomainGetAllMirroringSessionsCommand, Interfaces::IZarnUboSwitchMirroringClient,
                           DomainGetAllMirroringSessionsCommandParams, DomainGetAllMirroringSessionsCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetAllMirroringSessionsCommand";
    static constexpr const char* Operation = "GetAllMirroringSessions";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
