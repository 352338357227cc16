/*
 * Declares the mirroring command that adds one session. Instead of a Call body, it binds the
 * client method AddMirroringSession as a MethodCommand template argument. The class itself adds
 * only its Name, its Operation and a trace text.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMirroringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddMirroringSessionCommandParams : public CommandParams
{
public:
    // The single session to add. Header comes from CommandParams.
    Dto::MirroringSession Session;
    QOR_COMMAND_FIELDS(Header, Session)
};

// Its trace line names the operation in short.
class DomainAddMirroringSessionCommand
    : public MethodCommand<DomainAddMirroringSessionCommand, DomainAddMirroringSessionCommandParams,
                           &Interfaces::IZarnUboSwitchMirroringClient::AddMirroringSession>
{
public:
    using MethodCommand::MethodCommand;

    static constexpr const char* Name = "DomainAddMirroringSessionCommand";
    static constexpr const char* Operation = "AddMirroringSession";
    // Static, so it is reached through the class. The short label it returns differs from the
    // Operation constant.
    static std::string TraceText(const ParamsType& params);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
