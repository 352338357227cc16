/*
 * Declares the natting keep-alive command as an explicit ClientCommand over the natting client. It
 * has a static Call, and its params hold a list of user ids.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// Header, which Call reads, is inherited from CommandParams. This class adds only the id list.
class DomainKeepNattingAliveCommandParams : public CommandParams
{
public:
    std::vector<std::string> UserIdList;
};

class DomainKeepNattingAliveCommand
    : public ClientCommand<DomainKeepNattingAliveCommand, Interfaces::IZarnUboSwitchNattingClient,
                           DomainKeepNattingAliveCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainKeepNattingAliveCommand";
    // Operation matches the client method that Call invokes.
    static constexpr const char* Operation = "KeepNattingAlive";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
