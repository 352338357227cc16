/*
 * Declares the Ethernet-counter request, which holds the common Header plus IfList, and its reply,
 * which maps each string key to a vector of Dto::EthCnt.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetEthCntCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    QOR_COMMAND_FIELDS(Header, IfList)
};

// The map type's top-level comma would split a QOR_COMMAND_REPLY argument, so this reply class is
// written out by hand.
class DomainGetEthCntCommandReply : public CommandReply
{
public:
    using CommandReply::CommandReply;

    std::map<std::string, std::vector<Dto::EthCnt>> EthCnts;
};

QOR_DOMAIN_COMMAND(Interfaces, GetEthCnt, DomainGetEthCntCommandParams, &DomainGetEthCntCommandReply::EthCnts);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
