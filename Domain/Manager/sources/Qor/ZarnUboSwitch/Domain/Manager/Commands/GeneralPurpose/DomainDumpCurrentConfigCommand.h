#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDumpCurrentConfigCommandParams : public CommandParams
{
};

class DomainDumpCurrentConfigCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::string CurrentConfig;
};

class DomainDumpCurrentConfigCommand
    : public ClientCommand<DomainDumpCurrentConfigCommand, Interfaces::IZarnUboSwitchGeneralPurposeClient,
                           DomainDumpCurrentConfigCommandParams, DomainDumpCurrentConfigCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDumpCurrentConfigCommand";
    static constexpr const char* Operation = "DumpCurrentConfig";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
