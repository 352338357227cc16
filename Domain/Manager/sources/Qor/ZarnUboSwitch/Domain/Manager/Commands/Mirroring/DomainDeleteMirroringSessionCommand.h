/*
 * Declares the mirroring command that deletes a single session chosen by name.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMirroringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteMirroringSessionCommandParams : public CommandParams
{
public:
    // The session name, which Call passes unchanged to DeleteMirroringSession.
    std::string Name;
    QOR_COMMAND_FIELDS(Header, Name)
};

QOR_DOMAIN_COMMAND(Mirroring, DeleteMirroringSession, DomainDeleteMirroringSessionCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
