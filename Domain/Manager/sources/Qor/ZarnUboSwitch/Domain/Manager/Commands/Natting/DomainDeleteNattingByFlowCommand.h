/*
 * Declares the natting command that deletes by flow. Its parameters pair several flows with a
 * single user id.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainDeleteNattingByFlowCommandParams : public CommandParams
{
public:
    // Every flow in this list goes out together with the one UserId below.
    std::vector<Dto::NatFlow> FlowList;
    std::string UserId;
    QOR_COMMAND_FIELDS(Header, FlowList, UserId)
};

QOR_DOMAIN_COMMAND(Natting, DeleteNattingByFlow, DomainDeleteNattingByFlowCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
