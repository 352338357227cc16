/*
 * Declares the main-MAC request, which holds only the common Header, and a reply with one string,
 * MainMacAddr. This differs from GetMacAddr's reply, which is a map with one entry per string key.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetMainMacAddrCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetMainMacAddrCommandReply, std::string, MainMacAddr);
QOR_DOMAIN_COMMAND(Interfaces, GetMainMacAddr, DomainGetMainMacAddrCommandParams,
                   &DomainGetMainMacAddrCommandReply::MainMacAddr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
