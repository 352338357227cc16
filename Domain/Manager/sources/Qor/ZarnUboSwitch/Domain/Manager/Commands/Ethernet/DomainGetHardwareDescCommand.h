#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/HwDesc.h"

#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetHardwareDescriptionCommandParams : public CommandParams
{
};

class DomainGetHardwareDescCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<Dto::HwDesc> HwDescs;
};

class DomainGetHardwareDescCommand
    : public ClientCommand<DomainGetHardwareDescCommand, Interfaces::IZarnUboSwitchEthernetClient,
                           DomainGetHardwareDescriptionCommandParams, DomainGetHardwareDescCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainGetHardwareDescCommand";
    static constexpr const char* Operation = "GetHardwareDesc";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
