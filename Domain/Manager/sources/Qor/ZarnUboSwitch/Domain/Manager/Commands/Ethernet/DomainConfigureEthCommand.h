/*
 * Declares the ConfigureEth command through QOR_DOMAIN_COMMAND over the Ethernet client; the field
 * order header, config, list is the call's argument order.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainConfigureEthCommandParams : public CommandParams
{
public:
    Dto::EthConfig Config;
    std::vector<std::string> EthList;
    QOR_COMMAND_FIELDS(Header, Config, EthList)
};

QOR_DOMAIN_COMMAND(Ethernet, ConfigureEth, DomainConfigureEthCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
