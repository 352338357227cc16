#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/HwInfo.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainBoardInfoCommandParams : public CommandParams
{
};

class DomainBoardInfoCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    Dto::HwInfo Board;
};

class DomainBoardInfoCommand
    : public ClientCommand<DomainBoardInfoCommand, Interfaces::IZarnUboSwitchHwMonitoringClient,
                           DomainBoardInfoCommandParams, DomainBoardInfoCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainBoardInfoCommand";
    static constexpr const char* Operation = "BoardInfo";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
