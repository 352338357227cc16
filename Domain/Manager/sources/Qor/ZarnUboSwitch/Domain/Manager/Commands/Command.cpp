/*
 * Implements the command base. Construction starts at NotStarted with a logger named Command.
 * Release runs the completion callback and swallows whatever it throws. Abandon and Start both try
 * to move one atomic run flag out of Waiting, so whichever call comes first decides whether the
 * command runs.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Command.h"

#include "Qor/Logging/Loader/Loggers.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

Command::Command(const Common::Guid& ticket, Callback&& callback)
    : m_status(NotStarted),
      m_ticket(ticket),
      m_callback(std::move(callback)),
      m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("Command"))
{
}

Command::~Command() = default;

void Command::Release() const
{
    if (!m_callback)
    {
        return;
    }
    try
    {
        m_callback();
    }
    catch (...)
    {
        // The processor goes on with the next command whatever the callback did.
    }
}

void Command::Abort()
{
    AbortImpl();
    // Completed is stored after the abort outcome, so a Response() reader that sees Completed gets
    // the aborted reply.
    SetStatus(Completed);
}

bool Command::Abandon()
{
    int expected = Waiting;
    // If Start won first, expected now reads Started and the result is false; a repeated Abandon
    // sees Abandoned and still returns true.
    return m_run.compare_exchange_strong(expected, Abandoned) || expected == Abandoned;
}

bool Command::Start()
{
    int expected = Waiting;
    // Mirrors Abandon: a repeated Start stays true, and an earlier Abandon leaves expected at
    // Abandoned, giving false.
    return m_run.compare_exchange_strong(expected, Started) || expected == Started;
}

const Common::StringAssociation<Command::Status>& Command::StatusConverter()
{
    static const Common::StringAssociation<Status> converter(
        {{NotStarted, "NotStarted"}, {Queued, "Queued"}, {Pending, "Pending"}, {Completed, "Completed"}}, NotStarted);
    return converter;
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
