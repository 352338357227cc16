/*
 * Holds the interface list and target status for a set-status request and registers it on the
 * interfaces client with no reply field.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetIfStatusCommandParams : public CommandParams
{
public:
    std::vector<std::string> IfList;
    // Value-initialized, so a status the caller never sets is deterministic rather than
    // indeterminate.
    Dto::IfStatus Status{};
    QOR_COMMAND_FIELDS(Header, IfList, Status)
};

QOR_DOMAIN_COMMAND(Interfaces, SetIfStatus, DomainSetIfStatusCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
