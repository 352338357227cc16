#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainConfigureLagCommandParams : public CommandParams
{
public:
    std::string lagName;
    std::vector<std::string> EthList;
};

class DomainConfigureLagCommand
    : public ClientCommand<DomainConfigureLagCommand, Interfaces::IZarnUboSwitchLinkAggregationClient,
                           DomainConfigureLagCommandParams>
{
public:
    using ClientCommand::ClientCommand;

    static constexpr const char* Name = "DomainConfigureLagCommand";
    static constexpr const char* Operation = "ConfigureLag";
    static void Call(ClientType& client, const ParamsType& params, ReplyType& reply);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
