#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainPicVersionCommandParams : public CommandParams
{
};

class DomainPicVersionCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::string Version;
};

class DomainPicVersionCommand
    : public ClientCommand<DomainPicVersionCommand, Interfaces::IZarnUboSwitchHwMonitoringClient,
                           DomainPicVersionCommandParams, DomainPicVersionCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainPicVersionCommand";
    static constexpr const char* Operation = "PicVersion";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
