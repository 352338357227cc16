/*
 * Declares the BackupRunningConfig command directly on ClientCommand over the Config client. Its
 * parameters add one config file to the header, and Call is written out of line instead of through
 * a field list.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainBackupRunningConfigCommandParams : public CommandParams
{
public:
    Dto::ConfigFile File;
};

class DomainBackupRunningConfigCommand
    : public ClientCommand<DomainBackupRunningConfigCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainBackupRunningConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainBackupRunningConfigCommand";
    static constexpr const char* Operation = "BackupRunningConfig";
    // The reply stays the plain CommandReply, ClientCommand's default, because the call's result
    // is not stored.
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
