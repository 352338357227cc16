/*
 * Declares the user-flags write request, which holds the common Header plus the 64-bit signed
 * Flags to store. The command is bound directly to the general-purpose client's SetUserFlags and
 * names no reply field.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetUserFlagsCommandParams : public CommandParams
{
public:
    // Defaults to 0, so a request that never sets Flags carries zero.
    std::int64_t Flags = 0;
    QOR_COMMAND_FIELDS(Header, Flags)
};

// Its trace line carries the flags.
class DomainSetUserFlagsCommand : public MethodCommand<DomainSetUserFlagsCommand, DomainSetUserFlagsCommandParams,
                                                       &Interfaces::IZarnUboSwitchGeneralPurposeClient::SetUserFlags>
{
public:
    using MethodCommand::MethodCommand;

    static constexpr const char* Name = "DomainSetUserFlagsCommand";
    static constexpr const char* Operation = "SetUserFlags";
    static std::string TraceText(const ParamsType& params);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
