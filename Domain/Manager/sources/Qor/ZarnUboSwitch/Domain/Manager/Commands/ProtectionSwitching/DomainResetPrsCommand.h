#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainResetPrsCommandParams : public CommandParams
{
public:
    std::vector<std::string> PrsList;
};

class DomainResetPrsCommand
    : public ClientCommand<DomainResetPrsCommand, Interfaces::IZarnUboSwitchProtectionSwitchingClient,
                           DomainResetPrsCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainResetPrsCommand";
    static constexpr const char* Operation = "ResetPrs";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
