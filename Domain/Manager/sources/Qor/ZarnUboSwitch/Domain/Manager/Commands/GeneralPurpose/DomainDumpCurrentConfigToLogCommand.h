#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDumpCurrentConfigToLogCommandParams : public CommandParams
{
};

class DomainDumpCurrentConfigToLogCommand
    : public ClientCommand<DomainDumpCurrentConfigToLogCommand, Interfaces::IZarnUboSwitchGeneralPurposeClient,
                           DomainDumpCurrentConfigToLogCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainDumpCurrentConfigToLogCommand";
    static constexpr const char* Operation = "DumpCurrentConfigToLog";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
