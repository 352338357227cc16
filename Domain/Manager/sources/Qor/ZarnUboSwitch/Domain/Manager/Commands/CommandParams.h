#pragma once

#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// Base of every Domain<Op>CommandParams: the command's ticket and the call's header.
class CommandParams
{
public:
    // A fresh ticket, which the business command overwrites with its own.
    CommandParams()
        : Ticket(Common::Guid::Generate())
    {
    }
    CommandParams(const CommandParams&) = default;
    CommandParams& operator=(const CommandParams&) = default;
    virtual ~CommandParams() = default;

    Common::Guid Ticket;
    Dto::Header Header;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
