#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetMainMacAddrCommandParams : public CommandParams
{
};

class DomainGetMainMacAddrCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::string MainMacAddr;
};

class DomainGetMainMacAddrCommand
    : public ClientCommand<DomainGetMainMacAddrCommand, Interfaces::IZarnUboSwitchInterfacesClient,
                           DomainGetMainMacAddrCommandParams, DomainGetMainMacAddrCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetMainMacAddrCommand";
    static constexpr const char* Operation = "GetMainMacAddr";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
