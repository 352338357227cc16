#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsPath.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainForcePrsPathCommandParams : public CommandParams
{
public:
    std::vector<std::string> PrsList;
    Dto::PrsPath Path{};
};

class DomainForcePrsPathCommand
    : public ClientCommand<DomainForcePrsPathCommand, Interfaces::IZarnUboSwitchProtectionSwitchingClient,
                           DomainForcePrsPathCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainForcePrsPathCommand";
    static constexpr const char* Operation = "ForcePrsPath";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
