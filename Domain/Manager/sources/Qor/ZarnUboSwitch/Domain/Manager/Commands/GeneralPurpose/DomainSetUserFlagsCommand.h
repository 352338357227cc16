#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetUserFlagsCommandParams : public CommandParams
{
public:
    std::int64_t Flags = 0;
};

class DomainSetUserFlagsCommand
    : public ClientCommand<DomainSetUserFlagsCommand, Interfaces::IZarnUboSwitchGeneralPurposeClient,
                           DomainSetUserFlagsCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetUserFlagsCommand";
    static constexpr const char* Operation = "SetUserFlags";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
    static std::string TraceText(const ParamsType& params);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
