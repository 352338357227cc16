/*
 * Gates every handler call. EnterWithArguments takes the method's scripted fault from the fault
 * table and journals the call. It then applies any delay and either returns, throws Fault_t, or
 * sets the call context's reply directive and throws AbandonedCall. Stop sets a flag under the
 * mutex and wakes every waiter. After that, Wait returns false at once, which ends delays and
 * holds.
 */
#include "Qor/StandIns/SwitchBackend/CallGate.h"

#include <poll.h>

#include "Qor/StandIns/SwitchBackend/CallContext.h"
#include "Qor/StandIns/SwitchBackend/ConnectionInfo.h"
#include "SwitchApi_types.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

CallGate::CallGate(std::shared_ptr<CallJournal> journal, std::shared_ptr<FaultTable> faults)
    : m_journal(std::move(journal)),
      m_faults(std::move(faults))
{
}

namespace
{

// What the journal says of a call that meets this fault.
std::string Outcome(FaultSpec const& fault)
{
    switch (fault.kind)
    {
    case FaultKind::Normal:
        return fault.delayMs > 0 ? "answered after " + std::to_string(fault.delayMs) + " ms" : "answered";
    case FaultKind::Fault:
        return "scripted fault";
    case FaultKind::ApplicationException:
        return "scripted application exception";
    case FaultKind::NoResult:
        return "scripted empty result";
    case FaultKind::NeverAnswer:
        return "held without answer";
    case FaultKind::CloseMidReply:
        return "closed mid-reply";
    }
    // Reached only for a kind value outside the enumeration.
    return "answered";
}

} // namespace

void CallGate::EnterWithArguments(std::string arguments)
{
    // Outside a call the gate works on a local context with empty service and method, and whatever
    // it records there is lost on return.
    CallContext fallback;
    CallContext* context = CallContext::Current();
    if (context == nullptr)
    {
        context = &fallback;
    }
    // Taken before journalling, so the journal record already carries the scripted outcome.
    auto const fault = m_faults->Take(context->service, context->method);
    if (fault)
    {
        context->outcome = Outcome(*fault);
    }
    // Journalled before any delay or hold, so that a test sees the call arrive.
    CallRecord record;
    record.service = context->service;
    record.method = context->method;
    record.arguments = std::move(arguments);
    record.connectionId = context->connection != nullptr ? context->connection->id : 0;
    record.outcome = context->outcome;
    context->journalSequence = m_journal->Append(std::move(record));
    if (!fault)
    {
        return;
    }
    // The delay runs before every kind, Normal included; a stop during it drops the call instead
    // of answering.
    if (fault->delayMs > 0 && !Wait(std::chrono::milliseconds(fault->delayMs)))
    {
        context->outcome = "dropped at shutdown";
        context->directive = ReplyDirective::Drop;
        throw AbandonedCall();
    }
    switch (fault->kind)
    {
    case FaultKind::Normal:
        return;
    case FaultKind::Fault:
    {
        QorSwitchApi::Fault_t reply;
        // Any number goes, also one that ErrorCode_t does not name.
        reply.__set_ErrCode(static_cast<QorSwitchApi::ErrorCode_t::type>(fault->code));
        reply.__set_What(fault->text);
        throw reply;
    }
    case FaultKind::ApplicationException:
        context->directive = ReplyDirective::ApplicationException;
        context->exceptionType = fault->code;
        context->exceptionText = fault->text;
        throw AbandonedCall();
    case FaultKind::NoResult:
        context->directive = ReplyDirective::NoResult;
        throw AbandonedCall();
    case FaultKind::NeverAnswer:
        // Without a socket the hold ends only when the gate stops.
        HoldUntilPeerLeaves(context->connection != nullptr ? context->connection->socketFd : -1);
        context->directive = ReplyDirective::Drop;
        throw AbandonedCall();
    case FaultKind::CloseMidReply:
        // The call is carried out; only its reply is cut.
        context->directive = ReplyDirective::CloseMidReply;
        return;
    }
}

void CallGate::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
}

bool CallGate::Wait(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // wait_for with a predicate returns true once stopping is set, so the negation gives false for
    // a stop and true for a full timeout.
    return !m_wake.wait_for(lock, duration, [this] { return m_stopping; });
}

void CallGate::HoldUntilPeerLeaves(int socketFd)
{
    for (;;)
    {
        // Checks the peer every 50 ms; a stop ends the hold at the next check.
        if (!Wait(std::chrono::milliseconds(50)))
        {
            return;
        }
        if (socketFd < 0)
        {
            continue;
        }
        pollfd watched{};
        watched.fd = socketFd;
        watched.events = POLLRDHUP;
        // A zero timeout makes this a check that does not block; a peer that shut down or an
        // invalid socket ends the hold.
        if (::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0)
        {
            return;
        }
    }
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
