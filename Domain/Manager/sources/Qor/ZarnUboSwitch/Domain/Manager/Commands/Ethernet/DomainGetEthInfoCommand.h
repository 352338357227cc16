/*
 * Declares the Ethernet-info request, which holds the common Header plus EthList, the names to
 * query. It also declares a reply whose EthInfos vector of Dto::EthInfo is filled by the command's
 * Call from the Ethernet client.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetEthInfoCommandParams : public CommandParams
{
public:
    std::vector<std::string> EthList;
    QOR_COMMAND_FIELDS(Header, EthList)
};

QOR_COMMAND_REPLY(DomainGetEthInfoCommandReply, std::vector<Dto::EthInfo>, EthInfos);
QOR_DOMAIN_COMMAND(Ethernet, GetEthInfo, DomainGetEthInfoCommandParams, &DomainGetEthInfoCommandReply::EthInfos);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
