/*
 * Declares the ListConfigFile command, whose parameters add a config type and whose reply carries
 * a vector of config files.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainListConfigFileCommandParams : public CommandParams
{
public:
    // The braces value-initialize Type, so a record built without setting it still holds a defined
    // value.
    Dto::ConfigType Type{};
    QOR_COMMAND_FIELDS(Header, Type)
};

QOR_COMMAND_REPLY(DomainListConfigFileCommandReply, std::vector<Dto::ConfigFile>, Files);
QOR_DOMAIN_COMMAND(Config, ListConfigFile, DomainListConfigFileCommandParams, &DomainListConfigFileCommandReply::Files);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
