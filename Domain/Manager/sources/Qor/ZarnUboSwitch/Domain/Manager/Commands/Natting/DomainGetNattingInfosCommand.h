/*
 * Declares the natting info query, with header-only parameters and a reply holding one NattingInfo
 * rather than a vector.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetNattingInfosCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

// Infos holds a single Dto::NattingInfo, unlike the list and map replies of the other Get
// commands.
QOR_COMMAND_REPLY(DomainGetNattingInfosCommandReply, Dto::NattingInfo, Infos);
QOR_DOMAIN_COMMAND(Natting, GetNattingInfos, DomainGetNattingInfosCommandParams,
                   &DomainGetNattingInfosCommandReply::Infos);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
