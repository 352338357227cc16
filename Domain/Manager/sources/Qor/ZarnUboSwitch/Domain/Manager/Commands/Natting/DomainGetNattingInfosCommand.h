#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NattingInfo.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetNattingInfosCommandParams : public CommandParams
{
};

class DomainGetNattingInfosCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    Dto::NattingInfo Infos;
};

class DomainGetNattingInfosCommand
    : public ClientCommand<DomainGetNattingInfosCommand, Interfaces::IZarnUboSwitchNattingClient,
                           DomainGetNattingInfosCommandParams, DomainGetNattingInfosCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetNattingInfosCommand";
    static constexpr const char* Operation = "GetNattingInfos";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
