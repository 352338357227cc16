/*
 * Declares the current-configuration request, which holds only the common Header, and a reply
 * whose single string CurrentConfig receives the whole configuration returned by the
 * general-purpose client's DumpCurrentConfig.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDumpCurrentConfigCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainDumpCurrentConfigCommandReply, std::string, CurrentConfig);
QOR_DOMAIN_COMMAND(GeneralPurpose, DumpCurrentConfig, DomainDumpCurrentConfigCommandParams,
                   &DomainDumpCurrentConfigCommandReply::CurrentConfig);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
