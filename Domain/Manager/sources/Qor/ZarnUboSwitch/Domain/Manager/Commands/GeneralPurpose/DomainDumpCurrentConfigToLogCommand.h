/*
 * Declares the dump-to-log request, which holds only the Header. No reply member is named
 * (nullptr) because Call puts nothing into the reply.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDumpCurrentConfigToLogCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_DOMAIN_COMMAND(GeneralPurpose, DumpCurrentConfigToLog, DomainDumpCurrentConfigToLogCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
