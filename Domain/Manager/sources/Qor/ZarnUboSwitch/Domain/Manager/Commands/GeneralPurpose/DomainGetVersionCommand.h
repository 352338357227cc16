/*
 * Declares the version request, which holds the common Header plus Mod, and a string reply,
 * Version. The command is a MethodCommand bound straight to the general-purpose client's
 * GetVersion and to Version, so it defines no Call of its own.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetVersionCommandParams : public CommandParams
{
public:
    // Value-initialized, so a request that never sets Mod still carries a defined value.
    Dto::ModuleVersion Mod{};
    QOR_COMMAND_FIELDS(Header, Mod)
};

QOR_COMMAND_REPLY(DomainGetVersionCommandReply, std::string, Version);

// Its trace line names the module asked for.
class DomainGetVersionCommand : public MethodCommand<DomainGetVersionCommand, DomainGetVersionCommandParams,
                                                     &Interfaces::IZarnUboSwitchGeneralPurposeClient::GetVersion,
                                                     &DomainGetVersionCommandReply::Version>
{
public:
    using MethodCommand::MethodCommand;

    static constexpr const char* Name = "DomainGetVersionCommand";
    static constexpr const char* Operation = "GetVersion";
    static std::string TraceText(const ParamsType& params);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
