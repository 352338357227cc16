#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/CageInfo.h"

#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainCageStatusCommandParams : public CommandParams
{
};

class DomainCageStatusCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::vector<Dto::CageInfo> Cages;
};

class DomainCageStatusCommand
    : public ClientCommand<DomainCageStatusCommand, Interfaces::IZarnUboSwitchHwMonitoringClient,
                           DomainCageStatusCommandParams, DomainCageStatusCommandReply>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainCageStatusCommand";
    static constexpr const char* Operation = "CageStatus";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
