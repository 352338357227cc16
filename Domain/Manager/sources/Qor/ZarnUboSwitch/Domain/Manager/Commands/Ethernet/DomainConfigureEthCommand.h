#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthConfig.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainConfigureEthCommandParams : public CommandParams
{
public:
    Dto::EthConfig Config;
    std::vector<std::string> EthList;
};

class DomainConfigureEthCommand
    : public ClientCommand<DomainConfigureEthCommand, Interfaces::IZarnUboSwitchEthernetClient,
                           DomainConfigureEthCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainConfigureEthCommand";
    static constexpr const char* Operation = "ConfigureEth";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
