/*
 * Declares the CopyConfig command through QOR_DOMAIN_COMMAND. The field list gives header, source
 * and destination, the order MethodCommand passes them to the client.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainCopyConfigCommandParams : public CommandParams
{
public:
    Dto::ConfigFile Src;
    Dto::ConfigFile Dst;
    QOR_COMMAND_FIELDS(Header, Src, Dst)
};

QOR_DOMAIN_COMMAND(Config, CopyConfig, DomainCopyConfigCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
