/*
 * Declares the PicVersion request, which holds only the common Header, and a reply whose string
 * Version receives the client's result. This reply type is separate from
 * DomainGetVersionCommandReply, although both name their field Version.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainPicVersionCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainPicVersionCommandReply, std::string, Version);
QOR_DOMAIN_COMMAND(HwMonitoring, PicVersion, DomainPicVersionCommandParams, &DomainPicVersionCommandReply::Version);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
