#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetConfigCommentCommandParams : public CommandParams
{
public:
    Dto::ConfigFile File;
};

class DomainGetConfigCommentCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::string Comment;
};

class DomainGetConfigCommentCommand
    : public ClientCommand<DomainGetConfigCommentCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainGetConfigCommentCommandParams, DomainGetConfigCommentCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetConfigCommentCommand";
    static constexpr const char* Operation = "GetConfigComment";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
