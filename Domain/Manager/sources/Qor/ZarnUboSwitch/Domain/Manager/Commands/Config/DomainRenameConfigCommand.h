/*
 * Declares the RenameConfig command directly on ClientCommand over the Config client. Its
 * parameters add source and destination files to the header.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainRenameConfigCommandParams : public CommandParams
{
public:
    Dto::ConfigFile Src;
    Dto::ConfigFile Dst;
};

class DomainRenameConfigCommand
    : public ClientCommand<DomainRenameConfigCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainRenameConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainRenameConfigCommand";
    static constexpr const char* Operation = "RenameConfig";
    // The reply stays the plain CommandReply because RenameConfig's result is not stored.
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
