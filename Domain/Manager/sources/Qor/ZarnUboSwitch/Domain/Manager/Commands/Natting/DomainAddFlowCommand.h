/*
 * Declares the natting command that adds a flow tied to a user id.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainAddFlowCommandParams : public CommandParams
{
public:
    Dto::NatFlow Flow;
    std::string UserId;
    // Defaults to false, so Call sends false unless the caller sets it.
    bool Persistent = false;
    // Signed 16-bit, so the largest TTL it can hold is 32767. It defaults to 0.
    std::int16_t TTL = 0;
    QOR_COMMAND_FIELDS(Header, Flow, UserId, Persistent, TTL)
};

QOR_DOMAIN_COMMAND(Natting, AddFlow, DomainAddFlowCommandParams, nullptr);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
