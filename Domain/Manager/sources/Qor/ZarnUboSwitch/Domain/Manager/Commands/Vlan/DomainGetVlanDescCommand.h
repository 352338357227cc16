#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanDesc.h"

#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetVlanDescCommandParams : public CommandParams
{
};

class DomainGetVlanDescCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<Dto::VlanDesc> VlanDescs;
};

class DomainGetVlanDescCommand
    : public ClientCommand<DomainGetVlanDescCommand, Interfaces::IZarnUboSwitchVlanClient,
                           DomainGetVlanDescCommandParams, DomainGetVlanDescCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetVlanDescCommand";
    static constexpr const char* Operation = "GetVlanDesc";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
