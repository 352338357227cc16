/*
 * Declares the PTP configuration query, with header-only parameters and a reply holding a vector
 * of PTPConfig.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetPTPConfigCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetPTPConfigCommandReply, std::vector<Dto::PTPConfig>, PTPConfigs);
// PTPConfigs is the reply member that Call assigns.
QOR_DOMAIN_COMMAND(PTP, GetPTPConfig, DomainGetPTPConfigCommandParams, &DomainGetPTPConfigCommandReply::PTPConfigs);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
