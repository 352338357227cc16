/*
 * Declares a McRoute command whose parameters hold only a list of user ids. Its Operation string
 * is DeleteByUserId.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteByUserIdCommandParams : public CommandParams
{
public:
    // User ids that the command acts on, kept as plain strings.
    std::vector<std::string> UserIdList;
};

class DomainDeleteByUserIdCommand
    : public ClientCommand<DomainDeleteByUserIdCommand, Interfaces::IZarnUboSwitchMcRouteClient,
                           DomainDeleteByUserIdCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    // Name and Operation are compile-time string constants, read through the class rather than
    // through an instance.
    static constexpr const char* Name = "DomainDeleteByUserIdCommand";
    static constexpr const char* Operation = "DeleteByUserId";
    // Static hook that receives the client, these params and the reply to fill.
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
