/*
 * Declares the GetCurrentConfig command, whose reply carries one config file.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetCurrentConfigCommandParams : public CommandParams
{
public:
    // The header is the only argument passed to the client.
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetCurrentConfigCommandReply, Dto::ConfigFile, File);
// The member pointer selects the reply type and makes MethodCommand store the result in File.
QOR_DOMAIN_COMMAND(Config, GetCurrentConfig, DomainGetCurrentConfigCommandParams,
                   &DomainGetCurrentConfigCommandReply::File);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
