/*
 * Declares the ResetConfig command directly on MethodCommand. QOR_DOMAIN_COMMAND would take the
 * log operation name from the client method, Reset.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainResetConfigCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

// The client call is Reset; its log lines name the operation ResetConfig.
class DomainResetConfigCommand : public MethodCommand<DomainResetConfigCommand, DomainResetConfigCommandParams,
                                                      &Interfaces::IZarnUboSwitchConfigClient::Reset>
{
public:
    using MethodCommand::MethodCommand;

    static constexpr const char* Name = "DomainResetConfigCommand";
    // Operation feeds TraceText and ErrorPrefix, so the trace reads
    // DomainResetConfigCommand::Execute() -> <Service>::ResetConfig().
    static constexpr const char* Operation = "ResetConfig";
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
