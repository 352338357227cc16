#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsParam.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetPrsParamCommandParams : public CommandParams
{
public:
    std::vector<std::string> PrsList;
    Dto::PrsParam Param;
};

class DomainSetPrsParamCommand
    : public ClientCommand<DomainSetPrsParamCommand, Interfaces::IZarnUboSwitchProtectionSwitchingClient,
                           DomainSetPrsParamCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainSetPrsParamCommand";
    static constexpr const char* Operation = "SetPrsParam";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
