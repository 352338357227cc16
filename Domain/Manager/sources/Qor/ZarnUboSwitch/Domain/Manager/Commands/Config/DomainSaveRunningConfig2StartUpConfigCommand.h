/*
 * Declares the SaveRunningConfig2StartUpConfig command through QOR_DOMAIN_COMMAND; the header is
 * its only argument, and nullptr keeps the plain reply.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSaveRunningConfig2StartUpConfigCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_DOMAIN_COMMAND(Config, SaveRunningConfig2StartUpConfig, DomainSaveRunningConfig2StartUpConfigCommandParams,
                   nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
