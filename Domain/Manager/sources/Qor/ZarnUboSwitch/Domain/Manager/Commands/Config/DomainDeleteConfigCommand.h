/*
 * Declares the DeleteConfig command directly on ClientCommand over the Config client. Its
 * parameters add one config file to the header, and Call is written out of line.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteConfigCommandParams : public CommandParams
{
public:
    Dto::ConfigFile File;
};

class DomainDeleteConfigCommand
    : public ClientCommand<DomainDeleteConfigCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainDeleteConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDeleteConfigCommand";
    static constexpr const char* Operation = "DeleteConfig";
    // The reply stays the plain CommandReply because DeleteConfig's result is not stored.
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
