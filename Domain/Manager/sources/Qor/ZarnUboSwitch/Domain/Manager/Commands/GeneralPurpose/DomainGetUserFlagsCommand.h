#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <cstdint>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetUserFlagsCommandParams : public CommandParams
{
};

class DomainGetUserFlagsCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::int64_t Flags = 0;
};

class DomainGetUserFlagsCommand
    : public ClientCommand<DomainGetUserFlagsCommand, Interfaces::IZarnUboSwitchGeneralPurposeClient,
                           DomainGetUserFlagsCommandParams, DomainGetUserFlagsCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetUserFlagsCommand";
    static constexpr const char* Operation = "GetUserFlags";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
