#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetUniqueIdCommandParams : public CommandParams
{
};

class DomainGetUniqueIdCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::string UniqueId;
};

class DomainGetUniqueIdCommand
    : public ClientCommand<DomainGetUniqueIdCommand, Interfaces::IZarnUboSwitchGeneralPurposeClient,
                           DomainGetUniqueIdCommandParams, DomainGetUniqueIdCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetUniqueIdCommand";
    static constexpr const char* Operation = "GetUniqueId";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
