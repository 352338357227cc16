/*
 * Holds the link aggregate's lagName and its EthList of interface names, and registers the
 * configure command on the link-aggregation client with no reply field.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLinkAggregationClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainConfigureLagCommandParams : public CommandParams
{
public:
    std::string lagName;
    std::vector<std::string> EthList;
    QOR_COMMAND_FIELDS(Header, lagName, EthList)
};

QOR_DOMAIN_COMMAND(LinkAggregation, ConfigureLag, DomainConfigureLagCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
