#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ModuleVersion.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetVersionCommandParams : public CommandParams
{
public:
    Dto::ModuleVersion Mod{};
};

class DomainGetVersionCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::string Version;
};

class DomainGetVersionCommand
    : public ClientCommand<DomainGetVersionCommand, Interfaces::IZarnUboSwitchGeneralPurposeClient,
                           DomainGetVersionCommandParams, DomainGetVersionCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetVersionCommand";
    static constexpr const char* Operation = "GetVersion";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
    static std::string TraceText(const ParamsType& params);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
