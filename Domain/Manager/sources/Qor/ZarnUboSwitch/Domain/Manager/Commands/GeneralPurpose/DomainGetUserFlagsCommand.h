/*
 * Declares the user-flags read request, which holds only the common Header, and a reply whose
 * std::int64_t Flags holds the value returned by the general-purpose client's GetUserFlags.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetUserFlagsCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetUserFlagsCommandReply, std::int64_t, Flags);
QOR_DOMAIN_COMMAND(GeneralPurpose, GetUserFlags, DomainGetUserFlagsCommandParams,
                   &DomainGetUserFlagsCommandReply::Flags);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
