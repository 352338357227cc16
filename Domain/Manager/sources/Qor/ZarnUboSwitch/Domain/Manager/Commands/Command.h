#pragma once

#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/StringAssociation.h"
#include "qor/logging/ILogger.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace Qor::ZarnUboSwitch::Domain::Manager
{
class CommandProcessor;
}

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// Base of every domain command: executed once on the command processor's
// thread, then released, which runs the completion callback.
class Command
{
public:
    enum Status : std::int32_t
    {
        NotStarted = 0,
        Queued = 1,
        Pending = 2,
        Completed = 3
    };

    using Callback = std::function<void()>;

    Command(const Common::Guid& ticket, Callback&& callback);
    virtual ~Command();

    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // Runs the operation once; never throws and returns Completed.
    virtual Status Execute() noexcept = 0;

    // Calls the completion callback; an empty callback and anything it throws are swallowed.
    virtual void Release() const;

    // Writes the abort outcome, then marks the command Completed.
    void Abort();

    // Called once the caller has given up waiting (its business command timed out).
    // True when the command had not started: the processor then aborts it instead
    // of executing it. False when it is already running; it then runs to its end.
    bool Abandon();

    Status GetStatus() const { return m_status.load(); }
    const Common::Guid& GetTicket() const { return m_ticket; }

    static const Common::StringAssociation<Status>& StatusConverter();

protected:
    virtual void AbortImpl() = 0;

    void SetStatus(Status status) { m_status.store(status); }

    // Atomic so that a status read from another thread (a caller polling
    // Response()) is well defined; the processor's hand-off orders the rest.
    std::atomic<Status> m_status;
    Common::Guid m_ticket;
    Callback m_callback;
    std::shared_ptr<qor::logging::ILogger> m_logger;

private:
    friend class Manager::CommandProcessor;

    // Called by the processor when it reaches the command: true when it may run,
    // false when its caller abandoned it first.
    bool Start();

    enum Run : int
    {
        Waiting,
        Started,
        Abandoned
    };
    std::atomic<int> m_run{Waiting};
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
