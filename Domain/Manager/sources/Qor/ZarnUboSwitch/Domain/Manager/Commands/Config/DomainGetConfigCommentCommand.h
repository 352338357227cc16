/*
 * Declares the GetConfigComment command, whose reply carries the returned comment string beside
 * the outcome.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetConfigCommentCommandParams : public CommandParams
{
public:
    Dto::ConfigFile File;
    QOR_COMMAND_FIELDS(Header, File)
};

QOR_COMMAND_REPLY(DomainGetConfigCommentCommandReply, std::string, Comment);
// Passing the member pointer makes MethodCommand use this reply type and assign the call's result
// to Comment.
QOR_DOMAIN_COMMAND(Config, GetConfigComment, DomainGetConfigCommentCommandParams,
                   &DomainGetConfigCommentCommandReply::Comment);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
