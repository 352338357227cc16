/*
 * Turns events into lists of Actions without touching any process. The events are a look at a
 * check, a program's end, a signal, passing time, the namespace's end or a failure. Each program
 * has a State and the job has a Phase. Begin and Ready start the programs one at a time. Stop
 * fixes the exit code and announces the stop. StopNext walks m_stopping down from the end, sending
 * Terminate to each started program in turn and ending with Exit. TimePassed moves the current
 * stop on to a wait note, then Kill, then giving up, and Deadline tells the caller when to call it
 * next.
 */
#include "Qor/StandIns/MainJob/Supervision.h"

#include <csignal>
#include <sys/wait.h>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

namespace
{

Action Say(std::string text)
{
    return {Action::Kind::Say, 0, std::move(text), 0};
}

Action On(Action::Kind kind, std::size_t program)
{
    return {kind, program, {}, 0};
}

char const* SignalName(int signal)
{
    switch (signal)
    {
    case SIGHUP:
        return "HUP";
    case SIGINT:
        return "INT";
    case SIGQUIT:
        return "QUIT";
    case SIGPIPE:
        return "PIPE";
    case SIGTERM:
        return "TERM";
    default:
        return "NAL";
    }
}

} // namespace

// m_stopping starts at the program count, so StopNext's first decrement reaches the last program.
Supervision::Supervision(std::vector<std::string> programs, Bounds bounds, Clock clock)
    : m_names(std::move(programs)),
      m_states(m_names.size(), State::NotStarted),
      m_bounds(bounds),
      m_clock(std::move(clock)),
      m_stopping(m_names.size())
{
}

std::string Supervision::ReceivedLine(int signal)
{
    if (signal == SIGPIPE)
        return "Received SIGPIPE (the output was closed).";
    return std::string("Received SIG") + SignalName(signal) + ".";
}

// Takes a waitpid status, for example 0x300 gives " with exit code 3".
std::string Supervision::HowItEnded(int waitStatus)
{
    if (WIFSIGNALED(waitStatus))
        return ": killed by signal " + std::to_string(WTERMSIG(waitStatus));
    return " with exit code " + std::to_string(WEXITSTATUS(waitStatus));
}

// Acts only once: after program 0 leaves NotStarted, or once the phase moves on, it returns
// nothing. With no programs, Ready(0) skips the state update and goes straight to Serving.
Actions Supervision::Begin()
{
    if (m_phase != Phase::Starting || (!m_names.empty() && m_states[0] != State::NotStarted))
        return {};
    if (m_names.empty())
        return Ready(0);
    m_states[0] = State::Starting;
    m_readyBy = m_clock() + m_bounds.ready;
    return {On(Action::Kind::Start, 0)};
}

// Looks at a program that is not Starting are stale and ignored. An advanced check restarts the
// bound for its new step.
Actions Supervision::Checked(std::size_t program, Check const& check)
{
    if (m_phase != Phase::Starting || program >= m_states.size() || m_states[program] != State::Starting)
        return {};
    if (check.ready)
        return Ready(program);
    Time const now = m_clock();
    if (check.advanced)
        m_readyBy = now + m_bounds.ready;
    // As with a check in a loop, a try begun in time may end after the bound
    // and still count, up to once more the bound.
    if (now < m_readyBy || (check.trying && now < m_readyBy + m_bounds.ready))
        return {};
    // With a 30 s bound set at t: a look at t+45 while trying waits, but one at t+65, or at t+45
    // not trying, stops the job.
    return NotReady(program, check.reason);
}

// Each program starts with a fresh ready bound. After the last one, the phase becomes Serving.
Actions Supervision::Ready(std::size_t program)
{
    std::size_t const next = program + 1;
    if (program < m_states.size())
        m_states[program] = State::Running;
    if (next < m_names.size())
    {
        m_states[next] = State::Starting;
        m_readyBy = m_clock() + m_bounds.ready;
        return {On(Action::Kind::Start, next)};
    }
    m_phase = Phase::Serving;
    return {On(Action::Kind::Serve, 0)};
}

Actions Supervision::NotReady(std::size_t program, std::string const& reason)
{
    std::string const line =
        m_names[program] + " was not ready after " + std::to_string(m_bounds.ready.count()) + " s:";
    if (!reason.empty())
        return Stop({Say(line + " " + reason)}, {}, 1);
    return Stop({Say(line), On(Action::Kind::ShowOutput, program)}, {}, 1);
}

// During the stop, only the end of the program being stopped moves the stop on. Any other program
// is just marked Ended, so StopNext skips it later. Outside the stop, every end stops the job with
// code 1.
Actions Supervision::Ended(std::size_t program, int waitStatus, std::string const& reason)
{
    if (program >= m_states.size() || !Started(program))
        return {};
    bool const wasStarting = m_states[program] == State::Starting;
    m_states[program] = State::Ended;
    if (m_phase == Phase::Stopping)
    {
        if (program != m_stopping)
            return {};
        return StopNext({On(Action::Kind::ShowClosingLine, program)});
    }
    std::string const ending =
        m_names[program] + " ended" + (wasStarting ? " before it was ready" : "") + HowItEnded(waitStatus);
    if (wasStarting && !reason.empty())
        return Stop({Say(ending + ": " + reason)}, {}, 1);
    if (wasStarting)
        return Stop({Say(ending + ":"), On(Action::Kind::ShowOutput, program)}, {}, 1);
    return Stop({}, ending, 1);
}

// The code is 128 + signal, for example SIGTERM (15) gives 143. During the stop, each kind of
// signal is noted only once.
Actions Supervision::Received(int signal)
{
    if (m_phase == Phase::Done)
        return {};
    if (m_phase == Phase::Stopping)
    {
        if (!m_noted.insert(signal).second)
            return {};
        return {Say(std::string("Received SIG") + SignalName(signal) + " during the stop; the stop goes on.")};
    }
    return Stop({}, ReceivedLine(signal), 128 + signal);
}

// Acts in three stages after Terminate: the wait note at stopNote, Kill at stop, and after
// afterKill more the program is given up as Ended.
Actions Supervision::TimePassed()
{
    if (m_phase != Phase::Stopping || m_stopping >= m_names.size() || !Started(m_stopping))
        return {};
    Time const now = m_clock();
    std::string const& name = m_names[m_stopping];
    std::string const bound = std::to_string(m_bounds.stop.count()) + " s";
    if (m_killed)
    {
        if (now < *m_killed + m_bounds.afterKill)
            return {};
        // A process that SIGKILL does not end (stuck in the kernel) holds
        // the stop no longer.
        m_states[m_stopping] = State::Ended;
        return StopNext({Say(name + " had not ended " + std::to_string(m_bounds.afterKill.count()) +
                             " s after its SIGKILL; the stop goes on without it")});
    }
    if (now >= m_terminated + m_bounds.stop)
    {
        m_killed = now;
        return {On(Action::Kind::Kill, m_stopping), Say(name + " did not stop within " + bound + "; killed")};
    }
    if (!m_waitNoted && now >= m_terminated + m_bounds.stopNote)
    {
        m_waitNoted = true;
        return {Say("waiting for " + name + " to stop, up to " + bound + "...")};
    }
    return {};
}

// The code is 1 unless a stop already chose one. Every program is marked Ended and Exit comes at
// once, with no Terminate.
Actions Supervision::NamespaceEnded(int waitStatus)
{
    if (m_phase == Phase::Done)
        return {};
    int const code = m_phase == Phase::Stopping ? m_exitCode : 1;
    for (State& state : m_states)
        state = State::Ended;
    m_phase = Phase::Done;
    std::string const how = WIFSIGNALED(waitStatus) ? "was killed by signal " + std::to_string(WTERMSIG(waitStatus))
                                                    : "ended with exit code " + std::to_string(WEXITSTATUS(waitStatus));
    return {
        Say({}),
        Say("The job's process namespace ended (its first process " + how + "), and every program of the job with it."),
        {Action::Kind::Exit, 0, {}, code}};
}

// Putting the failed program back to NotStarted keeps Stop from listing or terminating it.
Actions Supervision::Failed(std::string const& reason, std::optional<std::size_t> program)
{
    if (program && *program < m_states.size() && m_states[*program] == State::Starting)
        m_states[*program] = State::NotStarted;
    if (m_phase == Phase::Stopping || m_phase == Phase::Done)
        return {Say(reason)};
    return Stop({}, reason, 1);
}

// Past m_readyBy while starting, the time returned is the extra bound a try under way may use. In
// Serving or Done there is none.
std::optional<Supervision::Time> Supervision::Deadline() const
{
    if (m_phase == Phase::Starting)
        return m_clock() < m_readyBy ? m_readyBy : m_readyBy + m_bounds.ready;
    if (m_phase != Phase::Stopping || m_stopping >= m_names.size())
        return std::nullopt;
    if (m_killed)
        return *m_killed + m_bounds.afterKill;
    if (!m_waitNoted && m_bounds.stopNote < m_bounds.stop)
        return m_terminated + m_bounds.stopNote;
    return m_terminated + m_bounds.stop;
}

// Programs that were started are named in reverse start order, for example a, b and c with only a
// and b started give "Stopping b a...".
Actions Supervision::Stop(Actions actions, std::string const& reason, int exitCode)
{
    m_phase = Phase::Stopping;
    m_exitCode = exitCode;
    actions.push_back(Say({}));
    if (!reason.empty())
        actions.push_back(Say(reason));
    std::string stopping;
    for (std::size_t index = m_names.size(); index-- > 0;)
    {
        if (Started(index))
            stopping += (stopping.empty() ? "" : " ") + m_names[index];
    }
    if (!stopping.empty())
        actions.push_back(Say("Stopping " + stopping + "..."));
    return StopNext(std::move(actions));
}

// m_waitNoted starts true when stopNote is not before stop, so no note comes. Once the loop runs
// out, m_stopping wraps past zero to the largest size_t, which TimePassed and Deadline reject.
Actions Supervision::StopNext(Actions actions)
{
    while (m_stopping-- > 0)
    {
        if (Started(m_stopping))
        {
            m_terminated = m_clock();
            m_waitNoted = m_bounds.stopNote >= m_bounds.stop;
            m_killed.reset();
            actions.push_back(On(Action::Kind::Terminate, m_stopping));
            return actions;
        }
    }
    m_phase = Phase::Done;
    actions.push_back({Action::Kind::Exit, 0, {}, m_exitCode});
    return actions;
}

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
