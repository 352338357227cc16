/*
 * Declares the LoadFactoryDefault command through QOR_DOMAIN_COMMAND; its only argument is the
 * header, and nullptr keeps the plain reply.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainLoadFactoryDefaultCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_DOMAIN_COMMAND(Config, LoadFactoryDefault, DomainLoadFactoryDefaultCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
