/*
 * Declares the SetConfigComment command through QOR_DOMAIN_COMMAND; header and file are passed in
 * that order, and nullptr keeps the plain reply.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetConfigCommentCommandParams : public CommandParams
{
public:
    Dto::ConfigFile File;
    QOR_COMMAND_FIELDS(Header, File)
};

QOR_DOMAIN_COMMAND(Config, SetConfigComment, DomainSetConfigCommentCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
