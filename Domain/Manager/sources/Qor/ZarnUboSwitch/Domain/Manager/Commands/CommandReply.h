#pragma once

#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"

#include <cstdint>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// Base of every reply. Status 2 success, 3 failure or abort, 0 no outcome;
// Code 0 success, 1 aborted, 3 no outcome or a standard-exception failure,
// 4 a DomainException failure.
class CommandReply
{
public:
    enum : std::int32_t
    {
        StatusNone = 0,
        StatusPending = 1, // never stored by a command; read as no outcome
        StatusSucceeded = 2,
        StatusFailed = 3
    };
    enum : std::int32_t
    {
        CodeSuccess = 0,
        CodeAborted = 1,
        CodeNoOutcome = 3,
        CodeDomainFailure = 4
    };

    explicit CommandReply(const Common::Guid& ticket = Common::Guid())
        : Ticket(ticket)
    {
    }
    CommandReply(const CommandReply&) = default;
    CommandReply& operator=(const CommandReply&) = default;
    virtual ~CommandReply() = default;

    // The outcome rule: Code and Message as given; Status 2 for code 0, 0 for
    // code 3, 3 for any other code. Ticket and value are left alone.
    void SetOutcome(std::int32_t code, const std::string& message)
    {
        Status = code == CodeSuccess ? StatusSucceeded : code == CodeNoOutcome ? StatusNone : StatusFailed;
        Code = code;
        Message = message;
    }

    Common::Guid Ticket;
    std::int32_t Status = StatusNone;
    std::int32_t Code = CodeNoOutcome;
    std::string Message;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
