#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetCurrentConfigCommandParams : public CommandParams
{
};

class DomainGetCurrentConfigCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    Dto::ConfigFile File;
};

class DomainGetCurrentConfigCommand
    : public ClientCommand<DomainGetCurrentConfigCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainGetCurrentConfigCommandParams, DomainGetCurrentConfigCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetCurrentConfigCommand";
    static constexpr const char* Operation = "GetCurrentConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
