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

Supervision::Supervision(std::vector<std::string> programs, int readySeconds, int stopSeconds)
    : m_names(std::move(programs)),
      m_states(m_names.size(), State::NotStarted),
      m_readySeconds(readySeconds),
      m_stopSeconds(stopSeconds),
      m_stopping(m_names.size())
{
}

std::string Supervision::ReceivedLine(int signal)
{
    if (signal == SIGPIPE)
        return "Received SIGPIPE (the output was closed).";
    return std::string("Received SIG") + SignalName(signal) + ".";
}

std::string Supervision::Ending(int waitStatus)
{
    if (WIFSIGNALED(waitStatus))
        return ": killed by signal " + std::to_string(WTERMSIG(waitStatus));
    return " with exit code " + std::to_string(WEXITSTATUS(waitStatus));
}

Actions Supervision::Begin()
{
    if (m_names.empty())
        return Ready(0);
    m_states[0] = State::Starting;
    return {On(Action::Kind::Start, 0)};
}

Actions Supervision::Ready(std::size_t program)
{
    if (m_phase != Phase::Starting || (program < m_states.size() && m_states[program] != State::Starting))
        return {};
    std::size_t const next = program + 1;
    if (program < m_states.size())
        m_states[program] = State::Running;
    if (next < m_names.size() && !m_names.empty())
    {
        m_states[next] = State::Starting;
        return {On(Action::Kind::Start, next)};
    }
    m_phase = Phase::Serving;
    return {On(Action::Kind::Serve, 0)};
}

Actions Supervision::NotReady(std::size_t program, std::string const& reason)
{
    if (m_phase != Phase::Starting || m_states[program] != State::Starting)
        return {};
    std::string const line = m_names[program] + " was not ready after " + std::to_string(m_readySeconds) + " s:";
    if (!reason.empty())
        return Stop({Say(line + " " + reason)}, {}, 1);
    return Stop({Say(line), On(Action::Kind::ShowOutput, program)}, {}, 1);
}

Actions Supervision::Ended(std::size_t program, int waitStatus)
{
    if (!Started(program))
        return {};
    bool const wasStarting = m_states[program] == State::Starting;
    m_states[program] = State::Ended;
    if (m_phase == Phase::Stopping)
    {
        if (program != m_stopping)
            return {};
        return StopNext({On(Action::Kind::Stopped, program)});
    }
    if (m_phase == Phase::Done)
        return {};
    std::string const ending = m_names[program] + " ended" + (wasStarting ? " before it was ready" : "") +
                               Ending(waitStatus);
    if (wasStarting)
        return Stop({Say(ending + ":"), On(Action::Kind::ShowOutput, program)}, {}, 1);
    return Stop({}, ending, 1);
}

Actions Supervision::Received(int signal)
{
    if (m_phase == Phase::Done)
        return {};
    if (m_phase == Phase::Stopping)
        return {Say(std::string("Received SIG") + SignalName(signal) + " during the stop; the stop goes on.")};
    return Stop({}, ReceivedLine(signal), 128 + signal);
}

Actions Supervision::StopTimePassed(std::size_t program)
{
    if (m_phase != Phase::Stopping || program != m_stopping || !Started(program))
        return {};
    return {On(Action::Kind::Kill, program),
            Say(m_names[program] + " did not stop within " + std::to_string(m_stopSeconds) + " s; killed")};
}

Actions Supervision::Failed(std::string const& reason)
{
    if (m_phase == Phase::Stopping || m_phase == Phase::Done)
        return {Say(reason)};
    return Stop({}, reason, 1);
}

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

Actions Supervision::StopNext(Actions actions)
{
    while (m_stopping-- > 0)
    {
        if (Started(m_stopping))
        {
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
