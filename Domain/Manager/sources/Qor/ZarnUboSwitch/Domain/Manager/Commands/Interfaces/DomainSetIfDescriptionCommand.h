/*
 * Holds the parameters for setting one interface's description and registers the command on the
 * interfaces client.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainSetIfDescriptionCommandParams : public CommandParams
{
public:
    std::string IfName;
    std::string Description;
    QOR_COMMAND_FIELDS(Header, IfName, Description)
};

// The trailing nullptr names no reply field, which matches a Call that leaves the reply untouched.
QOR_DOMAIN_COMMAND(Interfaces, SetIfDescription, DomainSetIfDescriptionCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
