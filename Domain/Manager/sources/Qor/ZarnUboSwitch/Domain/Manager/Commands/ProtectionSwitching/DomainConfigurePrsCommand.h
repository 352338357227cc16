#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainConfigurePrsCommandParams : public CommandParams
{
public:
    std::string PrsName;
    std::string PrimaryIf;
    std::string SecondaryIf;
};

class DomainConfigurePrsCommand
    : public ClientCommand<DomainConfigurePrsCommand, Interfaces::IZarnUboSwitchProtectionSwitchingClient,
                           DomainConfigurePrsCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainConfigurePrsCommand";
    static constexpr const char* Operation = "ConfigurePrs";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
