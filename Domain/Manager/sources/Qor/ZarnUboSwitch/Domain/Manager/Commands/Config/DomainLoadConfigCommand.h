/*
 * Declares the LoadConfig command directly on ClientCommand over the Config client. Its parameters
 * add one config file to the header, and Call is written out of line.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainLoadConfigCommandParams : public CommandParams
{
public:
    Dto::ConfigFile File;
};

class DomainLoadConfigCommand
    : public ClientCommand<DomainLoadConfigCommand, Interfaces::IZarnUboSwitchConfigClient,
                           DomainLoadConfigCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainLoadConfigCommand";
    static constexpr const char* Operation = "LoadConfig";
    // The reply stays the plain CommandReply because LoadConfig's result is not stored.
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
