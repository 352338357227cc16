/*
 * Declares the mirroring command that removes every session. The client method
 * DeleteAllMirroringSessions is bound as a MethodCommand template argument, so the class supplies
 * only its Name, Operation and trace text.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMirroringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteAllMirroringSessionsCommandParams : public CommandParams
{
public:
    // Only the header is listed, because the operation acts on all sessions and needs no selector.
    QOR_COMMAND_FIELDS(Header)
};

// Its trace line names the operation in short.
class DomainDeleteAllMirroringSessionsCommand
    : public MethodCommand<DomainDeleteAllMirroringSessionsCommand, DomainDeleteAllMirroringSessionsCommandParams,
                           &Interfaces::IZarnUboSwitchMirroringClient::DeleteAllMirroringSessions>
{
public:
    using MethodCommand::MethodCommand;

    static constexpr const char* Name = "DomainDeleteAllMirroringSessionsCommand";
    static constexpr const char* Operation = "DeleteAllMirroringSessions";
    // Returns a new string on each call. The trace says DeleteAll, while Operation keeps the full
    // method name.
    static std::string TraceText(const ParamsType& params);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
