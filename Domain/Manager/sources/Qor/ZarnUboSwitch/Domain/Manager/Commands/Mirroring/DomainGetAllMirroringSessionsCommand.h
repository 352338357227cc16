/*
 * Declares the mirroring command that lists all sessions. It has header-only parameters and a
 * reply whose Sessions vector Call assigns.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMirroringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetAllMirroringSessionsCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetAllMirroringSessionsCommandReply, std::vector<Dto::MirroringSession>, Sessions);
// Sessions is named as the reply member, the one Call writes.
QOR_DOMAIN_COMMAND(Mirroring, GetAllMirroringSessions, DomainGetAllMirroringSessionsCommandParams,
                   &DomainGetAllMirroringSessionsCommandReply::Sessions);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
